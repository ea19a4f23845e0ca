// The back-end of an Android build whose login and payment live in the app's own activity: each operation calls a
// method of the activity, whose results come back as messages to the listener.
#pragma once

#include <memory>

#include "platform/backends/native_activity.h"
#include "platform/sdk/platform_interface.h"

namespace emberwick::platform {

// The current activity, once taken; every call without one does nothing.
class ActivityLink {
 public:
  // Takes the current activity and calls its requestInit. Throws as the runtime or the activity does.
  void Attach();
  void Call(std::string_view method, const NativeArgs& args) const;
  bool IsAttached() const { return m_activity != nullptr; }

 private:
  std::shared_ptr<NativeActivity> m_activity;
};

class KAndroidInterface : public KPlatformInterface {
 public:
  // The activity's method that registers the object its messages go to.
  static constexpr std::string_view kSetMessageTarget = "setMessageTarget";

  KAndroidInterface() { LoginInfo = {}; }

  void Login() override { ao.Call("requestLogin", {std::string("customMessage")}); }
  void Logout() override { ao.Call("requestLogout", {std::string("customMessage")}); }
  void SetListener(engine::Node* handler) override;
  bool IsMultiplePackUID() const override { return false; }
  void Exit() override { ao.Call("requestExit", {std::string("customMessage")}); }
  void RequestExitRelease() override { ao.Call("requestExitRelease", {std::string("customMessage")}); }
  bool IsChannelHasExitDialog() const override { return false; }
  void SendRoleInfo(ESendGameInfo sendType, IGameInfo& gameInfo) override;
  void OnEnterGame(IGameInfo& gameInfo) override;
  void Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) override;
  void SetUserId(const std::string&) override {}
  void SetToken(const std::string&) override {}
  void BundleInstall(const std::string&) override {}
  void SendMethodName(MetmodName, const std::string&) override {}

  void SetResExtracting(bool) {}

 protected:
  void OnInit() override;

 private:
  ActivityLink ao;
};

// Without a channel SDK: fixed channel values, no login, and a notice for every payment.
class KCustomInterface : public KPlatformInterface {
 public:
  KCustomInterface();

  void Login() override;
  void Logout() override;
  void Exit() override;
  void SetListener(engine::Node* handler) override;
  int ChannelId() const override { return 0; }
  int SubChannelId() const override { return 0; }
  int SDKTypeId() const override { return 19999; }
  std::string AppGameId() const override { return "99999"; }
  void SendRoleInfo(ESendGameInfo, IGameInfo&) override {}
  void OnEnterGame(IGameInfo&) override {}
  void Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) override;
  void BundleInstall(const std::string&) override {}

 protected:
  void OnInit() override;

 private:
  ActivityLink ao;
};

}  // namespace emberwick::platform
