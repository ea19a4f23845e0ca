#include "platform/backends/stand_ins.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene/world.h"
#include "framework/core/threading/action_list.h"
#include "platform/sdk/ksdk.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform {
namespace {

using Json = nlohmann::ordered_json;

std::string TextOf(const NativeValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        // The branch is chosen at compile time because std::to_string has no overload for a
        // string.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return v;
        } else {
          return std::to_string(v);
        }
      },
      value);
}

}  // namespace

std::optional<StandInChannelUser::Session> StandInChannelUser::SignIn(std::string& failure) const {
  std::optional<Session> session;
  const auto onReply = [&](const std::string& reply) {
    const auto answer = Json::parse(reply, nullptr, false);
    // The presence of userToken alone marks success. Unreadable text parses to a discarded value,
    // which is not an object, and so ends here as well.
    if (!answer.is_object() || !answer.contains("userToken")) {
      failure = answer.is_object() ? answer.value("msg", "") : "the channel's answer cannot be read";
      return;
    }
    session = Session{answer.value("userId", ""), answer.value("userToken", "")};
  };
  // Escaping keeps a password such as a&b in one field, as a%26b. The result is returned right
  // below, so the reply must have arrived by the time HttpPost returns.
  KSDK::HttpPost(m_signInUrl, "user=" + KSDK::Escape(m_user) + "&password=" + KSDK::Escape(m_password), onReply,
                 [&](const std::string& why) { failure = why; });
  return session;
}

void StandInChannelUser::Post(const std::string& objectName, std::string message, std::string text) {
  // The texts are captured by value because this runs after Post has returned. The object is
  // looked up at delivery: the first root of that name decides, and without such a root or its
  // listener the message is lost.
  framework::ActionList::Instance().Add(Delegate<>::Unowned([objectName, message, text] {
    for (engine::Node* root : engine::World::Current().Roots()) {
      if (root->Name() != objectName) continue;
      if (auto* listener = root->GetComponent<KPlatformListener>()) listener->Receive(message, text);
      return;
    }
  }));
}

void StandInChannelSdk::Post(std::string message, std::string text) const {
  if (!m_handler.empty()) StandInChannelUser::Post(m_handler, std::move(message), std::move(text));
}

void StandInChannelSdk::SetHandler(std::string_view objectName) {
  // The name must be stored before Init, whose answer would otherwise be dropped.
  m_handler = objectName;
  Init();
}

void StandInChannelSdk::Login() {
  std::string failure;
  const auto session = m_user.SignIn(failure);
  if (!session) return Post("onLoginFailed", Json{{"msg", failure}}.dump());
  // Kept for the real-name answer of CallFunction, which carries an empty uid before the first
  // login.
  m_userId = session->userId;
  Post("onLoginSuccess", Json{{"userId", session->userId},
                              {"userToken", session->userToken},
                              {"userName", m_user.User()},
                              {"msg", "success"}}
                             .dump());
}

void StandInChannelSdk::Pay(const ChannelOrder& order, const ChannelRole&) {
  // Every payment succeeds. The counter belongs to this object and rises before use, so the first
  // order is desktop-1.
  Post("onPaySuccess", Json{{"cpOrderId", order.cpOrderID},
                            {"orderId", "desktop-" + std::to_string(++m_payments)},
                            {"extraParam", order.extrasParams}}
                           .dump());
}

void StandInChannelSdk::CallFunction(int function) {
  if (function != kRealNameFunction) return Post("onFail", Json{{"function", function}}.dump());
  Post("onSuccess",
       Json{{"age", 18}, {"uid", m_userId}, {"realName", true}, {"resumeGame", true}, {"other", ""}}.dump());
}

void StandInActivity::Post(std::string message, std::string text) const {
  if (!m_handler.empty()) StandInChannelUser::Post(m_handler, std::move(message), std::move(text));
}

void StandInActivity::Call(std::string_view method, const NativeArgs& args) {
  // Recorded before the name is looked at, so unknown methods are listed too, though they get no
  // answer.
  m_methods.emplace_back(method);
  if (method == "setMessageTarget" && !args.empty()) {
    m_handler = TextOf(args[0]);
    // The answer to an initialisation asked for before there was anywhere to send it.
    if (std::exchange(m_initAsked, false)) Post("MsgOnInitSuccess", "{}");
  } else if (method == "requestInit") {
    // With no handler yet, the Post below is dropped and the flag lets setMessageTarget answer
    // later. With one, the flag stays false, so either order of the two calls gives one answer.
    m_initAsked = m_handler.empty();
    Post("MsgOnInitSuccess", "{}");
  } else if (method == "requestLogin") {
    std::string failure;
    const auto session = m_user.SignIn(failure);
    if (!session) return Post("MsgOnLoginFailed", Json{{"Msg", failure}}.dump());
    Post("MsgOnLoginSuccess",
         Json{{"UserName", m_user.User()}, {"UID", session->userId}, {"Token", session->userToken}}.dump());
  } else if (method == "requestLogout") {
    Post("MsgOnLogoutSuccess", "{}");
  } else if (method == "requestExit") {
    Post("MsgOnExitSuccess", "{}");
  } else if (method == "requestPay" && !args.empty()) {
    // The first argument is the order id, as PayValues lays the values out.
    Post("MsgOnPaySuccess",
         Json{{"CPOrderID", TextOf(args[0])}, {"ThirdOrderID", "desktop-" + std::to_string(++m_payments)}}.dump());
  }
}

}  // namespace emberwick::platform
