// The player hub: owns the role record and one manager per feature, and takes them through login and logout in order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/role/role_data.h"
#include "framework/core/singleton.h"

namespace emberwick::heroes {
class HeroManager;
class IHeroManagerData;
}  // namespace emberwick::heroes
namespace emberwick::items {
class OfflineRewardMgr;
class PackageManager;
}  // namespace emberwick::items

namespace emberwick::app {

class RolePlayerDispatcher;

// Nearly everything includes this header, so a feature's manager is only declared here and held by unique_ptr.
class RolePlayerManager : public framework::Singleton<RolePlayerManager> {
 public:
  RolePlayerManager();
  ~RolePlayerManager() override;

  app::RoleData& RoleData() { return m_roleData; }
  heroes::HeroManager& HeroManager() { return *m_heroManager; }
  items::PackageManager& PackageManager() { return *m_packageManager; }
  items::OfflineRewardMgr& OfflineRewardMgr() { return *m_offlineRewardMgr; }

  void Update();

  void LoadDataFromNet(const IRoleData& data);
  void LoadHeroDataFromNet(const heroes::IHeroManagerData& data);
  // Sends every feature's first requests.
  void OnEnterGame();
  // Clears all that belongs to the role, so that another account can log in. The managers stay.
  void Logout();

  // How much of an item the player holds, be it in the package or a currency, a ticket or points.
  int64_t GetPackageItemNumber(int32_t itemId);

  // Naming the role. CreateRole tips why it refuses a name and returns that reason's SErrorCode, or sends the name.
  std::string RandomName() const;
  int32_t CreateRole(const std::string& name);
  void SendCreateRoleName(const std::string& name);
  void SetRoleName(std::string name);
  void SetRoleCreateTime(int64_t time) { m_roleData.CreateTime = time; }

  // Set by the scene guide for steps in which the joystick must not move the team.
  bool IsForbidMove = false;

 private:
  void OnInit() override;
  void OnDispose() override;
  void TakeNameParts();

  app::RoleData m_roleData;
  std::unique_ptr<RolePlayerDispatcher> m_dispatcher;
  std::unique_ptr<heroes::HeroManager> m_heroManager;
  std::unique_ptr<items::PackageManager> m_packageManager;
  std::unique_ptr<items::OfflineRewardMgr> m_offlineRewardMgr;
  std::vector<std::string> m_firstName;
  std::vector<std::string> m_secondName;
};

}  // namespace emberwick::app
