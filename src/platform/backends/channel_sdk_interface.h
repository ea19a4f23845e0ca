// The back-end of Android and iOS devices: the channel-aggregator SDK, with the game's own login verification before
// a login counts and a signed order before each payment.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/channel_sdk.h"
#include "platform/sdk/platform_interface.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform {

class NativeActivity;

class KChannelSDKInterface : public KPlatformInterface {
 public:
  static constexpr int kDefaultChannelId = 300000;

  // The order service's reply.
  struct GetOrderResult {
    std::string errorcode, msg, resData;

    JsonFields Fields();
  };

  void Login() override;
  void Logout() override;
  void SetListener(engine::Node* handler) override;
  int ChannelId() const override { return CustomChannelId; }
  int SubChannelId() const override;
  void Exit() override;
  void RequestExitRelease() override;
  bool IsChannelHasExitDialog() const override;
  void SendRoleInfo(ESendGameInfo type, IGameInfo& gameInfo) override;
  void OnEnterGame(IGameInfo& gameInfo) override { SendRoleInfo(ESendGameInfo::EnterGame, gameInfo); }
  void Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) override;
  void TurnImmersiveModeOn(int value) override;
  void BundleInstall(const std::string& setupPath) override;

  // The SDK's real-name registration; its result arrives as onSuccess.
  void CallRealNameFunction();
  std::string channelName() const;
  std::string channelVersion() const;

  // The order service's address with its query, each value escaped; the five values of a verification in order.
  std::string VerifyUIDUrl(const std::string& uid, const std::string& token, const std::string& gameId,
                           const std::string& channelId, const std::string& bigchannelId) const;
  void VerifyUID(const std::string& uid, const std::string& token, const std::string& gameId,
                 const std::string& channelId, const std::string& bigchannelId, const TextCallback& ok,
                 const TextCallback& error) const;

  int CustomChannelId = kDefaultChannelId;

 protected:
  void OnReInit() override;
  void OnInit() override;
  void OnUnInit() override { imp.reset(); }

 private:
  void OnOrderReply(const std::string& reply, ISDKPayInfo& payInfo, IGameInfo& gameInfo);

  std::shared_ptr<ChannelSdk> imp;
  std::shared_ptr<NativeActivity> ao;  // no step of the game sets it
};

class ChannelSDKListenerEx : public KPlatformListener {
 public:
  // The channel login verification's reply.
  struct SDKLoginVerify {
    std::string slotErrorMsg, status, resData;

    JsonFields Fields();
  };

  // The SDK names each message by its entry point: "onLoginSuccess", "onPaySuccess" and so on.
  bool Receive(std::string_view message, const std::string& text) override;

  int CustomChannelId = 0;

 protected:
  void OnInit() override;
  void onInitSuccess(const std::string& msg) override;
  void onInitFailed(const std::string& msg) override;
  void onLoginSuccess(const std::string& msg) override;
  void onLoginFailed(const std::string& msg) override;
  void onLogoutSuccess(const std::string& msg) override;
  void onPaySuccess(const std::string& msg) override;
  void onPayFailed(const std::string& msg) override;
  void onPayCancel(const std::string& msg) override;
  void onExitSuccess(const std::string& msg) override;
  void onSwitchAccountSuccess(const std::string& msg);
  void onSuccess(const std::string& msg);
  void onFail(const std::string& msg);

 private:
  enum class Verifying { Login, SwitchAccount };
  void Verify(Verifying what, const std::string& msg);
  KChannelSDKInterface& Interface() const;
};

}  // namespace emberwick::platform
