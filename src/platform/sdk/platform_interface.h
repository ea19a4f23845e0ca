// The one interface through which the game talks to a platform's SDK, and the factory that picks the back-end.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/maths.h"
#include "engine/scene/node.h"
#include "platform/sdk/app_const.h"
#include "platform/sdk/ksdk.h"

namespace emberwick::platform {

class KPlatformListener;

// Every operation has a harmless default, so a back-end overrides only what its SDK has.
class KPlatformInterface : public KSDK {
 public:
  static constexpr int kDefaultPlatform = 300;

  // Binds the listener on the handler object, adding one when it has none.
  virtual void SetListener(engine::Node* handler);

  // Who the game is on this platform.
  virtual int Platform() const { return kDefaultPlatform; }
  virtual int ChannelId() const { return AppConst::ChannelId; }
  virtual int SubChannelId() const { return AppConst::SubChannelId; }
  virtual int SDKTypeId() const { return AppConst::SDKTypeId; }
  virtual std::string AppGameId() const { return std::string(AppConst::GameId); }
  // Whether the SDK's user ids are unique across channels as they stand.
  virtual bool IsMultiplePackUID() const { return false; }

  // The account. Results come back through the listener.
  virtual void Login() { DevelopmentLog("PlatformInterface Login"); }
  virtual void Logout() { DevelopmentLog("PlatformInterface Logout"); }
  virtual void LogoutWithoutConfirm() {}
  virtual bool SupportLogout() const { return false; }
  virtual bool SupportShowAccountCenter() const { return false; }
  virtual void ShowAccountCenter() {}
  virtual void SetUserId(const std::string& userId) {}
  virtual void SetToken(const std::string& token) {}

  // Leaving the game.
  virtual void Exit() {}
  virtual void RequestExitRelease() {}
  virtual bool IsChannelHasExitDialog() const { return false; }

  // Payment.
  virtual void Pay(ISDKPayInfo* orderInfo, IGameInfo* gameRoleInfo);
  virtual std::string GetPayName() const { return {}; }
  virtual engine::Routine GetPaySdkId() { co_yield engine::wait::NextFrame(); }

  // Reports.
  virtual void SendRoleInfo(ESendGameInfo functionType, IGameInfo& gameInfo);
  virtual void OnEnterGame(IGameInfo& info) {}
  virtual void SendLoginLog(const LoginLog& log) {}
  virtual void SendPayLog(const PayLog& log) {}
  virtual void SendIOSPayLog(const IOSPayLog& log) {}
  virtual void SendRegisterLog(const std::string& userId) {}

  // The channel's branding.
  virtual std::string GetLogoResName() const { return {}; }
  virtual std::string GetLoadingTex() const { return {}; }
  virtual std::string GetLoginTex() const { return {}; }
  virtual Vec3 GetLogoResSize() const { return Vec3(0); }

  // The device.
  virtual std::string GetUrlSchemes() const { return {}; }
  virtual std::string GetIMEI() const { return {}; }
  virtual std::string GetMac() const { return {}; }
  virtual void TurnImmersiveModeOn(int valParams) {}
  virtual void BundleInstall(const std::string& setupPath) {}
  virtual void SendMethodName(MetmodName methodName, const std::string& json) {}

  AppConst Settings;
  SDKLoginInfo LoginInfo;  // filled by the SDK manager after a login
  Handle<KPlatformListener> CallBack;

 protected:
  KPlatformInterface() = default;

  void OnInit() override;
  void OnUnInit() override { DevelopmentLog("PlatformInterface OnUnInit"); }
};

// The back-end of every platform that is not a phone: no login, no payment, no exit dialog.
class KWindowInterface : public KPlatformInterface {
 public:
  void Login() override {}
  void Logout() override {}
  void SendRoleInfo(ESendGameInfo, IGameInfo&) override {}
  void Pay(ISDKPayInfo* orderInfo, IGameInfo* gameRoleInfo) override;

 protected:
  void OnInit() override {}  // it calls no service, so it needs no settings
};

// The common hint panel with the text and one button, "common_confirm", that closes it.
void ShowConfirmHint(const std::string& text);

enum class SdkBackEnd { Desktop, Publisher, Channel, Android, Custom };

struct KPlatformInterfaceFactory {
  // The channel SDK's back-end on Android and iOS devices, the desktop's elsewhere; unless a development build names
  // another in the setting EMBERWICK_SDK_BACKEND (desktop, publisher, channel, android or custom), or a driver forces
  // one. Off the phone, the channel and Android back-ends run over stand-ins of the SDK and the activity.
  static std::unique_ptr<KPlatformInterface> Create();
  static std::unique_ptr<KPlatformInterface> Create(SdkBackEnd backEnd);
  // For the driver of scripted runs, in any build. Nothing goes back to the default.
  static void Force(std::optional<SdkBackEnd> backEnd);
  // Nothing for a name that is none of the five.
  static std::optional<SdkBackEnd> Parse(std::string_view name);
};

}  // namespace emberwick::platform
