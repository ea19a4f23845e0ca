// The back-end of an iOS build whose login and payment are native functions. The functions are bound to nothing on
// this side: each call is only recorded, so that what the game would send can be seen.
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/backends/native_activity.h"
#include "platform/sdk/platform_interface.h"

namespace emberwick::platform {

class IOSDevInfo : public framework::Singleton<IOSDevInfo> {
 public:
  struct NativeCall {
    std::string function;
    NativeArgs args;
  };

  IOSDevInfo();

  const std::string& IDFA() const { return m_IDFA; }

  void NativeInit() { Record("NativeInit"); }
  void NativeSetListener(engine::Node* handler) { Record("NativeSetListener", {handler ? handler->Name() : ""}); }
  void NativeRequestLogin() { Record("NativeRequestLogin"); }
  void NativeRequestLogout() { Record("NativeRequestLogout"); }
  void NativeRequestExit() { Record("NativeRequestExit"); }
  // The 29 values of a payment, in the order of the Android activity's requestPay.
  void NativeRequestPay(const NativeArgs& values) { Record("NativeRequestPay", values); }
  void NativeUpdateRole(const NativeArgs& values) { Record("NativeUpdateRole", values); }
  void NativeEnterGame(const NativeArgs& values) { Record("NativeEnterGame", values); }
  bool IsMultiplePackUID() const { return false; }
  int GetPlatform() const { return KPlatformInterface::kDefaultPlatform; }
  void SetUserId(const std::string& userId) { Record("SetUserId", {userId}); }
  void SetToken(const std::string&) { Record("SetToken", {std::string("***")}); }

  // Every native call so far, oldest first.
  const std::vector<NativeCall>& Calls() const { return m_calls; }

 private:
  void Record(std::string function, NativeArgs args = {}) { m_calls.push_back({std::move(function), std::move(args)}); }

  std::string m_IDFA;
  std::vector<NativeCall> m_calls;
};

class KIOSInterface : public KPlatformInterface {
 public:
  KIOSInterface() { LoginInfo = {}; }

  void Login() override;
  void Logout() override;
  void SetListener(engine::Node* handler) override;
  int Platform() const override { return IOSDevInfo::Instance().GetPlatform(); }
  bool IsMultiplePackUID() const override { return IOSDevInfo::Instance().IsMultiplePackUID(); }
  void Exit() override;
  void SendRoleInfo(ESendGameInfo sendType, IGameInfo& gameInfo) override;
  void OnEnterGame(IGameInfo& gameInfo) override;
  void Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) override;
  void SetUserId(const std::string& userId) override { IOSDevInfo::Instance().SetUserId(userId); }
  void SetToken(const std::string& token) override { IOSDevInfo::Instance().SetToken(token); }
  void BundleInstall(const std::string&) override {}

 protected:
  void OnInit() override;
};

}  // namespace emberwick::platform
