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
  // Whether the back-end signs players in itself, so that the login screen offers its button and the role screen
  // its logout: neither the desktop's nor the custom back-end does.
  bool HasPlatformLogin() const;
  const SDKLoginInfo& LoginInfo() const { return Interface().LoginInfo; }
  const PlatformInfo& PlatInfo() const { return Interface().platInfo; }
  int Platform() const { return Interface().Platform(); }
  int ChannelType() const { return Interface().ChannelId(); }
  int SubChannelID() const { return Interface().SubChannelId(); }
  int SDKTypeId() const { return Interface().SDKTypeId(); }
  std::string GameID() const { return Interface().AppGameId(); }

  // Passed on to the back-end as they are.
  bool SupportLogout() const { return Interface().SupportLogout(); }
  bool IsChannelHasExitDialog() const { return Interface().IsChannelHasExitDialog(); }
  void Exit() { Interface().Exit(); }
  void RequestExitRelease() { Interface().RequestExitRelease(); }
  void SendLoginLog(const LoginLog& log) { Interface().SendLoginLog(log); }
  void SendPayLog(const PayLog& log) { Interface().SendPayLog(log); }
  void SendIOSPayLog(const IOSPayLog& log) { Interface().SendIOSPayLog(log); }
  void SendRegisterLog(const std::string& userId) { Interface().SendRegisterLog(userId); }
  void BundleInstall(const std::string& setupPath) { Interface().BundleInstall(setupPath); }
  std::string GetPayName() const { return Interface().GetPayName(); }
  std::string GetLogoResName() const { return Interface().GetLogoResName(); }
  std::string GetLoadingTex() const { return Interface().GetLoadingTex(); }
  std::string GetLoginTex() const { return Interface().GetLoginTex(); }
  Vec3 GetLogoResSize() const { return Interface().GetLogoResSize(); }
  std::string GetUrlScheme() const { return Interface().GetUrlSchemes(); }
  std::string GetIMEI() const { return Interface().GetIMEI(); }
  std::string GetMac() const { return Interface().GetMac(); }
  // Passed on only to the Android activity's back-end.
  void SetResExtracting(bool state);

  // The same on every platform: no back-end has analytics or reports its free storage.
  static bool UseSdk() { return true; }
  static bool UseThirdPartyPay() { return false; }
  static std::string GetAnalyticsAppId() { return {}; }
  static std::string GetAnalyticsChId() { return {}; }
  static int64_t GetSDAvailableSpace() { return 0; }
  static int64_t GetInternalAvailableSpace() { return 0; }

 private:
  enum class Status { Unknown, LoggedIn, LoggedOut };

  KPlatformInterface& Interface() const;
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
