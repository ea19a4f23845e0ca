/*
 * Copies the enter-game message of either protocol into the role's shared fields; those that
 * neither brings, such as Sex and AccountId, keep their value.
 */
#include "game/role/login_role_data.h"

#include "protocol/legacy/login.h"
#include "protocol/live/role.h"

namespace emberwick::game {
namespace {

// Both message classes must offer getters of these names.
template <class Message>
void CopySharedFields(const Message& role, IRoleData& data) {
  data.RoleId = role.roleid();
  data.RealMoney = role.realmoney();
  data.GoldMoney = role.goldmoney();
  data.RoleExp = role.roleexp();
  data.HeroExp = role.heroexp();
  data.Name = role.rolename();
  data.Level = role.rolelevel();
  data.SceneGuide = role.scene_guide();
  data.CreateTime = role.createtime();
}

}  // namespace

void LoginRoleData::LoadData(const live::S2C_RoleData& role) {
  CopySharedFields(role, *this);
  RechargeCount = role.rechargecount();
}

// Leaves RechargeCount as it was.
void LoginRoleData::LoadData(const legacy::S2C_RoleData& role) { CopySharedFields(role, *this); }

}  // namespace emberwick::game
