/*
 * Passes the game's requests to the native functions of IOSDevInfo, whose single instance the
 * methods share. Login, logout and exit go straight through, while a payment is sent on only once
 * the order service has accepted an order for it. Role data travels by position, in the order that
 * RoleValues fixes.
 */
#include "platform/backends/ios_interface.h"

#include "framework/core/log/klog.h"
#include "platform/backends/order_form.h"

namespace emberwick::platform {

using framework::KLog;

IOSDevInfo::IOSDevInfo() { KLog::Info("IOS IDFA is = " + m_IDFA); }

void KIOSInterface::OnInit() {
  KPlatformInterface::OnInit();
  IOSDevInfo::Instance().NativeInit();
}

void KIOSInterface::Login() {
  DevelopmentLog("IOS Interface Login Request");
  IOSDevInfo::Instance().NativeRequestLogin();
}

void KIOSInterface::Logout() {
  DevelopmentLog("IOS Interface Logout Request");
  IOSDevInfo::Instance().NativeRequestLogout();
}

void KIOSInterface::Exit() {
  DevelopmentLog("IOS Interface Exit Request");
  IOSDevInfo::Instance().NativeRequestExit();
}

void KIOSInterface::SetListener(engine::Node* handler) {
  KPlatformInterface::SetListener(handler);
  IOSDevInfo::Instance().NativeSetListener(handler);
}

void KIOSInterface::SendRoleInfo(ESendGameInfo sendType, IGameInfo& gameInfo) {
  KPlatformInterface::SendRoleInfo(sendType, gameInfo);
  // The kind of event goes first, so this call carries 19 values: the kind, then the 18 of the
  // role.
  NativeArgs values{static_cast<int32_t>(sendType)};
  for (NativeValue& value : RoleValues(gameInfo)) values.push_back(std::move(value));
  IOSDevInfo::Instance().NativeUpdateRole(values);
}

// Sends the 18 role values alone, without the leading kind that SendRoleInfo adds.
void KIOSInterface::OnEnterGame(IGameInfo& gameInfo) { IOSDevInfo::Instance().NativeEnterGame(RoleValues(gameInfo)); }

void KIOSInterface::Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) {
  if (!HasPayRecords(payInfo, gameInfo)) return;
  CreateNativeOrder(*this, *payInfo, *gameInfo, "IPhonePlayer", "订单创建失败，通信失败",
                    [gameInfo](ISDKPayInfo& order, const std::string& orderToken) {
                      IOSDevInfo::Instance().NativeRequestPay(PayValues(order, orderToken, *gameInfo));
                    });
  // Runs after a refused order as well as an accepted one, and with the caller's own record, whose
  // ExtrasParams is unchanged.
  KPlatformInterface::Pay(payInfo, gameInfo);
}

}  // namespace emberwick::platform
