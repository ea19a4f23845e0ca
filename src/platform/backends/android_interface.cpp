/*
 * Passes platform operations on to the running Android activity by method name, or stands in where
 * there is no channel SDK. Both interfaces take the activity in OnInit, which has to come first:
 * until then, and after a failed attach, calls through ActivityLink do nothing. KAndroidInterface
 * adds the role's values and has an order created before it asks for payment; KCustomInterface
 * logs or shows a notice instead.
 */
#include "platform/backends/android_interface.h"

#include "engine/base/application.h"
#include "framework/core/log/klog.h"
#include "platform/backends/order_form.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform {
using framework::KLog;

void ActivityLink::Attach() {
  m_activity = NativeActivity::Current();
  m_activity->Call("requestInit", {});
}

void ActivityLink::Call(std::string_view method, const NativeArgs& args) const {
  if (m_activity) m_activity->Call(method, args);
}

void KAndroidInterface::OnInit() {
  KPlatformInterface::OnInit();
  try {
    ao.Attach();
  } catch (const std::exception& failure) {
    // Attach stores the activity before it calls requestInit, so a throw from that call would
    // otherwise leave the link attached.
    ao = {};
    KLog::Error(std::string("no player activity is running: ") + failure.what());
  }
}

void KAndroidInterface::SetListener(engine::Node* handler) {
  KPlatformInterface::SetListener(handler);
  if (handler) ao.Call(kSetMessageTarget, {handler->Name()});
}

void KAndroidInterface::SendRoleInfo(ESendGameInfo sendType, IGameInfo& gameInfo) {
  // requestUpdateRole takes the kind of report ahead of the values that requestEnterGame gets
  // alone.
  NativeArgs values{static_cast<int32_t>(sendType)};
  for (NativeValue& value : RoleValues(gameInfo)) values.push_back(std::move(value));
  ao.Call("requestUpdateRole", values);
}

void KAndroidInterface::OnEnterGame(IGameInfo& gameInfo) { ao.Call("requestEnterGame", RoleValues(gameInfo)); }

void KAndroidInterface::Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) {
  if (!HasPayRecords(payInfo, gameInfo)) return;
  CreateNativeOrder(*this, *payInfo, *gameInfo, "Android", "订单创建失败，无法连接验证服务器",
                    [this, gameInfo](ISDKPayInfo& order, const std::string& orderToken) {
                      if (ao.IsAttached()) ao.Call("requestPay", PayValues(order, orderToken, *gameInfo));
                    });
}

KCustomInterface::KCustomInterface() {
  KLog::Info("KCustomInterface Init");
  LoginInfo = {};
}

void KCustomInterface::OnInit() {
  KLog::Info("KCustomInterface OnInit");
  try {
    ao.Attach();
  } catch (const std::exception& failure) {
    ao = {};
    KLog::Error(std::string("KCustomInterface OnInit: ") + failure.what());
  }
}

void KCustomInterface::Login() { DevelopmentLog("KCustomInterface Interface Login Request"); }

void KCustomInterface::Logout() { DevelopmentLog("KCustomInterface Interface Logout Request"); }

void KCustomInterface::Exit() { DevelopmentLog("KCustomInterface Interface Exit Request"); }

void KCustomInterface::SetListener(engine::Node* handler) {
  KPlatformInterface::SetListener(handler);
  // No SDK reports here that it is ready, so the listener counts as initialised at once.
  if (CallBack) CallBack->isInit = true;
}

void KCustomInterface::Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) {
  // Only a development build looks at the records; other builds show the notice even when one is
  // missing.
  if (application::kIsDevelopmentBuild && !HasPayRecords(payInfo, gameInfo)) return;
  ShowConfirmHint("叫服务器开DEBUG模式");
}

}  // namespace emberwick::platform
