/*
 * Turns messages from a platform SDK into typed signals for the game. Receive finds the message
 * name in a table and calls the matching handler, which emits its signal at once or queues it for
 * the frame loop. Logins and account switches first pass through Verify, which asks the
 * verification service and waits for its answer. Init has to come before those messages, because
 * Verify reads the settings and ids of the bound interface.
 */
#include "platform/sdk/platform_listener.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/core/log/klog.h"
#include "framework/core/threading/action_list.h"
#include "platform/sdk/platform_interface.h"

namespace emberwick::platform {

using framework::KLog;

// The arguments are copied into the action, but the list is held by reference, so it has to
// outlive the queued action. The handler lists passed here are members of this listener.
template <class List, class... Args>
void KPlatformListener::Queue(const List& list, Args... args) {
  framework::ActionList::Instance().Add({this, [&list, args...] { list.Emit(args...); }});
}

void KPlatformListener::Init(KPlatformInterface* platformInterface) {
  // Set before the hook, so that an OnInit override can already use PlatformInterface().
  m_interface = platformInterface;
  OnInit();
}

bool KPlatformListener::Receive(std::string_view message, const std::string& text) {
  using Self = KPlatformListener;
  struct Entry {
    std::string_view message;
    std::string_view logPrefix;
    // A pointer to a virtual member still dispatches on the object, so an override in a subclass
    // is the one that runs. A null operation marks a message that is known and logged but has no
    // effect.
    void (Self::*operation)(const std::string&);
  };
  // The log prefix is separate from the name and need not match it: "MsgOnEnterGameFail" is logged
  // as "MsgEnterGameFail".
  static constexpr Entry kEntries[] = {
      {"MsgOnInitSuccess", "MsgOnInitSuccess:", &Self::onInitSuccess},
      {"MsgOnInitFailed", "MsgOnInitFail:", &Self::onInitFailed},
      {"MsgOnLoginSuccess", "MsgOnLoginSuccess:", &Self::onLoginSuccess},
      {"MsgOnLoginFailed", "MsgOnLoginFailed", &Self::onLoginFailed},
      {"MsgOnLoginCancel", "MsgOnLoginCancel", nullptr},
      {"MsgOnLogoutSuccess", "MsgOnLogoutSuccess", &Self::onLogoutSuccess},
      {"MsgOnPaySuccess", "MsgOnPaySuccess", &Self::onPaySuccess},
      {"MsgOnPayFailed", "MsgOnPayFailed", &Self::onPayFailed},
      {"MsgOnPayCancel", "MsgOnPayCancel", &Self::onPayCancel},
      {"MsgOnExitSuccess", "MsgOnExitSuccess", &Self::onExitSuccess},
      {"MsgOnExitFailed", "MsgOnExitFailed", &Self::onExitFailed},
      {"MsgOnSwitchAccount", "MsgOnSwitchAccount", &Self::onSwitchAccount},
      {"MsgOnEnterGameSuccess", "MsgEnterGameSuccess", nullptr},
      {"MsgOnEnterGameFail", "MsgEnterGameFail", nullptr},
  };

  // Handled ahead of the table: TranscationFail calls Receive again with "MsgOnPayFailed", which
  // is a row of the table, so the recursion ends there.
  if (message == "TranscationFail") {
    TranscationFail(text);
    return true;
  }
  const Entry* entry = std::ranges::find(kEntries, message, &Entry::message);
  if (entry == std::end(kEntries)) return false;
  DevelopmentLog(std::string(entry->logPrefix) + text);
  if (entry->operation) (this->*entry->operation)(text);
  return true;
}

void KPlatformListener::TranscationFail(const std::string& errorStr) {
  KLog::Info("IOS TranscationFail:" + errorStr);
  // Wraps the store's plain text in a pay result, so a store failure reaches PayFaildHandler like
  // any other, with the text in Msg.
  Receive("MsgOnPayFailed", Obj2Json(KPlatformPayResult{.Msg = errorStr}));
}

void KPlatformListener::VerifyReceipt(const std::string&, const std::string& orderNum) {
  KLog::Info("IOS receipt:" + orderNum);
}

void KPlatformListener::onInitSuccess(const std::string&) {
  // Set before the signal, so a handler that asks IsSDKLayerInit already sees the new state.
  isInit = true;
  InitSuccessHandler.Emit("Success");
}

void KPlatformListener::onInitFailed(const std::string& msg) {
  isInit = false;
  InitFailHandler.Emit(msg);
}

// The SDK's success is provisional until the service confirms it. A confirmed login is queued with
// the user id that Verify may have replaced. A refusal is queued as a failure, while a missing
// reply is reported at once, inside this call.
void KPlatformListener::onLoginSuccess(const std::string& msg) {
  auto login = Json2Obj<KPlatformLoginInfo>(msg);
  const std::optional<KPlatformLoginVerifyRes> reply = Verify(Verifying::Login, msg, login);
  if (reply && reply->IsVerified()) return Queue(LoginSuccessHandler, login);

  const std::string failure = Obj2Json(SDKLoginFail{.Msg = "error", .Data = "登陆SDK验证失败", .ErrorCode = "d"});
  if (!reply) return LoginFailedHandler.Emit(failure);
  Queue(LoginFailedHandler, failure);
}

// Has the same three outcomes as a login, but its failures are plain sentences rather than JSON,
// because KSDKManager shows them to the player as they are.
void KPlatformListener::onSwitchAccount(const std::string& msg) {
  auto login = Json2Obj<KPlatformLoginInfo>(msg);
  const std::optional<KPlatformLoginVerifyRes> reply = Verify(Verifying::SwitchAccount, msg, login);
  if (!reply) return SwitchAccountFailHandler.Emit("切换账号验证失败，请重新登录游戏");
  if (reply->IsVerified()) return Queue(SwitchAccountHandler, login);
  Queue(SwitchAccountFailHandler, "验证登陆信息错误Code:" + reply->Status);
}

void KPlatformListener::onLoginFailed(const std::string& msg) { Queue(LoginFailedHandler, msg); }

void KPlatformListener::onLogoutSuccess(const std::string&) { Queue(LogoutSuccessHandler); }

void KPlatformListener::onLogoutFailed(const std::string& msg) { LogoutFaildHandler.Emit(msg); }

// A text that cannot be read still signals the result, with an empty record. The other two pay
// results behave alike.
void KPlatformListener::onPaySuccess(const std::string& msg) {
  Queue(PaySuccessHandler, Json2Obj<KPlatformPayResult>(msg));
}

void KPlatformListener::onPayFailed(const std::string& msg) {
  Queue(PayFaildHandler, Json2Obj<KPlatformPayResult>(msg));
}

void KPlatformListener::onPayCancel(const std::string& msg) {
  Queue(PayCancelHandler, Json2Obj<KPlatformPayResult>(msg));
}

void KPlatformListener::onExitSuccess(const std::string&) { ExitSuccessHandler.Emit("ExitSuccess"); }

void KPlatformListener::onExitFailed(const std::string&) { ExitFaildHandler.Emit("ExitFailed"); }

std::optional<KPlatformLoginVerifyRes> KPlatformListener::Verify(Verifying what, const std::string& msg,
                                                                 KPlatformLoginInfo& login) {
  std::optional<KPlatformLoginVerifyRes> reply;
  // Capturing the local by reference works because HttpPost returns after the callback has run. A
  // call that returned earlier would leave the reference dangling.
  const auto onReply = [&reply](const std::string& text) {
    DevelopmentLog("Android Login Verify Result:" + text);
    reply = Json2Obj<KPlatformLoginVerifyRes>(text);
  };
  KSDK::HttpPost(m_interface->Settings.LoginVerify, VerifyBody(what, msg, login), onReply, nullptr);

  // A verified reply without a user id leaves `login` and the interface unchanged. Otherwise the
  // interface gets the service's token, while `login` keeps the SDK's.
  if (reply && reply->IsVerified() && !reply->UID.empty()) {
    login.UID = reply->UID;
    m_interface->SetUserId(reply->UID);
    m_interface->SetToken(reply->Token);
  }
  return reply;
}

std::string KPlatformListener::VerifyBody(Verifying what, const std::string& msg,
                                          const KPlatformLoginInfo& login) const {
  auto body = nlohmann::ordered_json::parse(msg, nullptr, false);
  // The parser is told not to throw; unreadable text gives a value that is not an object, and the
  // request then goes out with an empty body.
  if (!body.is_object()) return {};
  // The body starts as the SDK's own message, so its other fields travel along, and a field of the
  // same name is overwritten.
  body["ChannelId"] = std::to_string(m_interface->ChannelId());
  if (what == Verifying::Login) body["SubChannelId"] = std::to_string(m_interface->SubChannelId());
  body["GameId"] = m_interface->AppGameId();
  // Joined in this order with no separator, as the service has to do to get the same digest. The
  // user id is still the SDK's, since Verify replaces it after the reply.
  body["Sign"] = KSDK::GetMD5(login.UID + login.Token + m_interface->Settings.LoginVerifyKey);
  return body.dump();
}

}  // namespace emberwick::platform
