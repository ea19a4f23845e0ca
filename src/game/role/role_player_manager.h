// The role hub: owns the role record and the bag, and takes every manager that the features declared through its start,
// the role's entry, logout and its end, each step in its fixed order (FixedOrder in game/features/feature_registry.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "game/role/role_data.h"

namespace emberwick::game {

class PackageManager;
class RolePlayerDispatcher;

class RolePlayerManager : public framework::Singleton<RolePlayerManager> {
 public:
  RolePlayerManager();
  ~RolePlayerManager() override;

  game::RoleData& RoleData() { return m_roleData; }
  game::PackageManager& PackageManager() { return *m_packageManager; }
  RolePlayerDispatcher& Dispatcher() { return *m_dispatcher; }

  // Whether Init has run: only a started hub has managers to end.
  bool IsStarted() const { return m_isStarted; }

  void Update();

  void LoadDataFromNet(const IRoleData& data);
  // Sends every feature's first requests.
  void OnEnterGame();
  // Clears all that belongs to the role, so that another account can log in. The managers stay.
  void Logout();

  // How much of an item the player holds: a feature's counter, a currency of the role, or what the bag holds.
  int64_t GetPackageItemNumber(int32_t itemId);

  // Naming the role. CreateRole tips why it refuses a name and returns that reason's SErrorCode, or sends the name.
  std::string RandomName() const;
  int32_t CreateRole(const std::string& name);
  void SendCreateRoleName(const std::string& name);
  void SetRoleName(std::string name);
  void SetRoleCreateTime(int64_t time) { m_roleData.CreateTime = time; }
  void TakeNameParts();

  // Set by the scene guide for steps in which the joystick must not move the team.
  bool IsForbidMove = false;

 private:
  void OnInit() override;
  void OnDispose() override;

  game::RoleData m_roleData;
  std::unique_ptr<RolePlayerDispatcher> m_dispatcher;
  std::unique_ptr<game::PackageManager> m_packageManager;
  std::vector<std::string> m_firstName;
  std::vector<std::string> m_secondName;
  bool m_isStarted = false;
};

}  // namespace emberwick::game
