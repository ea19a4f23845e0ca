// Carries the player from the login screen into the game, and back again on logout or when the server is lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/cancellation.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/net/server_session.h"

namespace emberwick::legacy {
class R2C_Login;
class R2C_Registe;
class S2C_EnterGame;
}  // namespace emberwick::legacy
namespace emberwick::platform {
struct SDKLoginInfo;
}  // namespace emberwick::platform

namespace emberwick::app {

// The chain: account server, router service, realm, gate, role list, a new role if there is none, enter game. It ends
// there; the game itself starts when the gate pushes S2C_EnterGame.
class LoginMgr : public framework::Singleton<LoginMgr> {
 public:
  struct RoleData {
    int64_t RoleId;
    int32_t RoleLevel;
    std::string RoleName;
    int32_t RoleType;
  };

  // Seconds that a server gets to answer one step.
  static constexpr double kStepTimeLimit = game::ServerSession::kStepTimeLimit;

  static std::string AccountServerAddress();

  // Refuses an empty account or password with a tip.
  void Login(const std::string& account, const std::string& password);
  // Starts a chain that replaces any started this way before.
  GameTask<> SendLogin(std::string account, std::string password);
  // One chain behind the wait panel. It never fails: trouble ends in a log line or a dialog.
  GameTask<> Login2(std::string address, std::string account, std::string password, CancellationToken token = {});

  void SDKLogin();
  void SDKLogout();
  void Logout();
  // Drops the connection and the role, and returns to the login screen.
  void OnLogout();

  void OnNetError(int32_t error);
  void ServerMaintenace();

  // The same steps for the in-process server. Whoever starts that server registers them with NetMgr.
  void OnR2CLogin(const legacy::R2C_Login& reply);
  void OnEnterGame(const legacy::S2C_EnterGame& reply);
  void OnRegister(const legacy::R2C_Registe& reply);

  int64_t AccountId = 0;
  int64_t MyId = 0;
  std::vector<RoleData> RoleList;

 private:
  void OnInit() override;
  void OnVerifyLogin(const platform::SDKLoginInfo& loginInfo, int platform, int channel);
  void CancelLogin();

  GameTask<> Login3(int64_t loginKey, CancellationToken token);
  // These two give whether the chain may go on.
  GameTask<bool> LoginGate(std::string address, int64_t key, int64_t gateId);
  GameTask<bool> RequestRole();
  GameTask<> CreateFirstRole();
  GameTask<> EnterMap2();

  // Those of the last attempt, kept in memory for the retry button.
  std::string m_accountName;
  std::string m_password;
  std::optional<CancellationToken> m_cancellationToken;
  int m_runningChains = 0;
};

}  // namespace emberwick::app
