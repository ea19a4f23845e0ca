// The callback side of a platform SDK: native messages come in by name, and go out to the game as typed lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/sdk/sdk_records.h"

namespace emberwick::platform {

class KPlatformInterface;

template <class... Args>
using SDKHandlerMessage = Signal<const Args&...>;

class KPlatformListener : public engine::Component {
 public:
  // A text that cannot be read gives an empty record.
  template <class Record>
  static Record Json2Obj(std::string_view text) {
    try {
      return JsonToObject<Record>(text);
    } catch (const std::exception&) {
      return {};
    }
  }
  template <class Record>
  static std::string Obj2Json(const Record& record) {
    return ObjectToJson(record);
  }

  void Init(KPlatformInterface* platformInterface);
  KPlatformInterface* PlatformInterface() const { return m_interface.Get(); }

  // Where the native side delivers, on the main thread: a name such as "MsgOnLoginSuccess" and one text. False for a
  // name that this listener does not know.
  virtual bool Receive(std::string_view message, const std::string& text);

  // From the iOS store.
  void TranscationFail(const std::string& errorStr);
  void VerifyReceipt(const std::string& receipt, const std::string& orderNum);

  SDKHandlerMessage<std::string> InitSuccessHandler;
  SDKHandlerMessage<std::string> InitFailHandler;
  SDKHandlerMessage<KPlatformLoginInfo> LoginSuccessHandler;
  SDKHandlerMessage<std::string> LoginFailedHandler;
  SDKHandlerMessage<> LogoutSuccessHandler;
  SDKHandlerMessage<std::string> LogoutFaildHandler;
  SDKHandlerMessage<KPlatformPayResult> PaySuccessHandler;
  SDKHandlerMessage<KPlatformPayResult> PayFaildHandler;
  SDKHandlerMessage<KPlatformPayResult> PayCancelHandler;
  SDKHandlerMessage<std::string> ExitSuccessHandler;
  SDKHandlerMessage<std::string> ExitFaildHandler;
  SDKHandlerMessage<KPlatformLoginInfo> SwitchAccountHandler;
  SDKHandlerMessage<std::string> SwitchAccountFailHandler;
  SDKHandlerMessage<std::string> CustomHandler;
  bool isInit = false;

 protected:
  virtual void OnInit() {}
  virtual void onInitSuccess(const std::string& msg);
  virtual void onInitFailed(const std::string& msg);
  virtual void onLoginSuccess(const std::string& msg);
  virtual void onLoginFailed(const std::string& msg);
  virtual void onLogoutSuccess(const std::string& msg);
  virtual void onLogoutFailed(const std::string& msg);
  virtual void onPaySuccess(const std::string& msg);
  virtual void onPayFailed(const std::string& msg);
  virtual void onPayCancel(const std::string& msg);
  virtual void onExitSuccess(const std::string& msg);
  virtual void onExitFailed(const std::string& msg);
  virtual void onSwitchAccount(const std::string& msg);

  // Invokes the list at the next pass of the frame loop.
  template <class List, class... Args>
  void Queue(const List& list, Args... args);

 private:
  enum class Verifying { Login, SwitchAccount };

  // Asks the verification service, and takes its user id over into `login`. Nothing when the service is out of reach.
  std::optional<KPlatformLoginVerifyRes> Verify(Verifying what, const std::string& msg, KPlatformLoginInfo& login);
  std::string VerifyBody(Verifying what, const std::string& msg, const KPlatformLoginInfo& login) const;

  Handle<KPlatformInterface> m_interface;
};

}  // namespace emberwick::platform
