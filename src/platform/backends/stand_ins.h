// What a desktop runs in place of the phone's channel SDK and Android activity. They sign in at the channel's
// stand-in account service beside the login verification, and answer every request as a message to the handler
// object on the next frame, never inside the call that caused it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/channel_sdk.h"
#include "platform/backends/native_activity.h"

namespace emberwick::platform {

// The sign-in of a channel user, which a phone's SDK does in its own screens.
class StandInChannelUser {
 public:
  // `signInUrl` is the channel's stand-in account service; `user` and `password` sign in there. The first sign-in of a
  // name makes its account with that password.
  StandInChannelUser(std::string signInUrl, std::string user, std::string password)
      : m_signInUrl(std::move(signInUrl)), m_user(std::move(user)), m_password(std::move(password)) {}

  struct Session {
    std::string userId, userToken;
  };
  // Nothing when the service refuses or is out of reach; `failure` then says why.
  std::optional<Session> SignIn(std::string& failure) const;
  const std::string& User() const { return m_user; }

  // The message reaches the listener of the root object of that name at the next pass of the frame loop.
  static void Post(const std::string& objectName, std::string message, std::string text);

 private:
  std::string m_signInUrl;
  std::string m_user;
  std::string m_password;  // never logged
};

class StandInChannelSdk : public ChannelSdk {
 public:
  static constexpr int kChannelType = 7;

  explicit StandInChannelSdk(StandInChannelUser user) : m_user(std::move(user)) {}

  // The SDK starts by itself once it knows where to answer.
  void SetHandler(std::string_view objectName) override;
  void Init() override { Post("onInitSuccess", "{}"); }
  void Login() override;
  void Logout() override { Post("onLogoutSuccess", "{}"); }
  void Pay(const ChannelOrder& order, const ChannelRole& role) override;
  void Exit() override { Post("onExitSuccess", "{}"); }
  void ExitGame() override {}
  bool IsChannelHasExitDialog() const override { return false; }
  void UpdateRole(const ChannelRole&) override {}
  void EnterGame(const ChannelRole&) override {}
  void CreateRole(const ChannelRole&) override {}
  void CallFunction(int function) override;
  int ChannelType() const override { return kChannelType; }
  std::string ChannelName() const override { return "desktop"; }
  std::string ChannelVersion() const override { return "1.0"; }

 private:
  void Post(std::string message, std::string text) const;

  StandInChannelUser m_user;
  std::string m_handler;
  std::string m_userId;
  int m_payments = 0;
};

class StandInActivity : public NativeActivity {
 public:
  explicit StandInActivity(StandInChannelUser user) : m_user(std::move(user)) {}

  void Call(std::string_view method, const NativeArgs& args) override;
  // The methods called so far, oldest first.
  const std::vector<std::string>& Methods() const { return m_methods; }

 private:
  void Post(std::string message, std::string text) const;

  StandInChannelUser m_user;
  std::string m_handler;
  std::vector<std::string> m_methods;
  int m_payments = 0;
  bool m_initAsked = false;
};

}  // namespace emberwick::platform
