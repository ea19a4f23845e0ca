// Carries a role from the enter-game message to the role record, so that the role hub never sees a message class.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::live {
class S2C_RoleData;
}  // namespace emberwick::live
namespace emberwick::legacy {
class S2C_RoleData;
}  // namespace emberwick::legacy

namespace emberwick::game {

// What any source of a role provides.
struct IRoleData {
  int64_t RoleId = 0;
  int64_t AccountId = 0;
  int32_t Sex = 0;
  int32_t Level = 0;
  int32_t BattleValue = 0;
  std::string SelfContent;
  std::string Name;
  int64_t RealMoney = 0;
  int64_t GoldMoney = 0;
  int64_t RoleExp = 0;
  int64_t HeroExp = 0;
  int32_t SceneGuide = 0;
  int32_t RechargeCount = 0;
  int32_t APoint = 0;
  int64_t CreateTime = 0;
};

struct LoginRoleData : IRoleData {
  void LoadData(const live::S2C_RoleData& role);
  void LoadData(const legacy::S2C_RoleData& role);
};

}  // namespace emberwick::game
