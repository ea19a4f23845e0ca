// The game's single entry to the platform layer: SDK login and logout, payment, and reports about the role.
#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "platform/sdk/platform_interface.h"

namespace emberwick::platform {

class KSDKManager : public framework::Singleton<KSDKManager> {
 public:
  // Starts the back-end of the running platform, or the one given.
  void Init(std::unique_ptr<KPlatformInterface> backEnd = KPlatformInterfaceFactory::Create());
  void UnInit();
  // Forgets the login.
  void Reset();

  // An accepted login raises VerifyLogin; a logout raises Game_Logout.
  void Login();
  void Logout() { Interface().Logout(); }
  void LogoutWithoutConfirm();
  bool IsLogin() const { return m_status == Status::LoggedIn; }
  bool IsLogout() const { return m_status == Status::LoggedOut; }
  bool IsRepetitionLogin() const { return m_isRepetitionLogin; }

  void Pay(ISDKPayInfo& payInfo);
  void OpenUserCenter() { Interface().SendMethodName(MetmodName::requestOpenUserCenter, ""); }
  void OpenFeedBack() { Interface().SendMethodName(MetmodName::requestOpenFeedBack, ""); }

  bool IsSDKLayerInit() const;
  // The running back-end, for everything that needs no bookkeeping: its ids and branding, the exit dialog, the logs.
  KPlatformInterface& Interface() const;

 private:
  enum class Status { Unknown, LoggedIn, LoggedOut };

  void SubscribeToListener();
  void SetStatus(Status status);
  IGameInfo& RefreshGameInfo();

  void EvEnterGame() { Interface().SendRoleInfo(ESendGameInfo::EnterGame, RefreshGameInfo()); }
  void EvCreateRole() { Interface().SendRoleInfo(ESendGameInfo::CreateRole, RefreshGameInfo()); }
  void EvLevelUp() { Interface().SendRoleInfo(ESendGameInfo::LevelUp, RefreshGameInfo()); }
  void EvGameLogoutInternal() { SetStatus(Status::Unknown); }

  void EvInitSuccss(const std::string& msg);
  void EvInitFail(const std::string& msg);
  void EvLoginSuccess(const KPlatformLoginInfo& loginInfo);
  void EvLoginFaild(const std::string& msg);
  void EvSwitchAccount(const KPlatformLoginInfo& loginInfo);
  void EvSwitchAccountFail(const std::string& str);
  void EvLogoutSuccess();
  void EvLogoutFaild(const std::string&) { SetStatus(Status::LoggedIn); }
  void EvExitSuccess(const std::string& msg);
  void EvCustom(const std::string& msg);

  std::unique_ptr<KPlatformInterface> m_plaInterface;
  KGameInfos m_gameInfo;
  Status m_status = Status::Unknown;
  // Some SDKs report one login several times. After the first, reports are ignored until this is cleared.
  bool m_isRepetitionLogin = false;
  double m_nextOnLoginClickTime = 0;
};

}  // namespace emberwick::platform
