// The signed order forms that the back-ends post to the game's order services before a payment.
#pragma once

#include <string>
#include <string_view>

#include "platform/backends/native_activity.h"
#include "platform/sdk/platform_interface.h"

namespace emberwick::platform {

struct OrderForm {
  KSDK::Form fields;  // each value percent-encoded once, ready for MakePostData
  std::string sign;
};

// An empty reply, or one that reads as no record at all.
bool IsNoOrderReply(const std::string& reply);

// False when a record is missing, which development builds log.
bool HasPayRecords(ISDKPayInfo* payInfo, IGameInfo* gameInfo);

// "Android", "IPhonePlayer", or "Desktop" elsewhere.
std::string_view RunningPlatformName();

// The order's extension data as one line of JSON.
std::string ExtendsJson(ISDKPayInfo& pay, IGameInfo& game, const std::string& gameId);

// The 17 fields of the channel order service.
OrderForm ChannelOrderForm(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game);

// The 20 fields of the order service of the native back-ends, with the platform name that they report.
OrderForm NativeOrderForm(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game,
                          std::string_view platformName);

// The 18 role values that the native role and payment calls take, typed.
NativeArgs RoleValues(IGameInfo& game);
// The 29 values of a native payment: the goods, the order token, then the role.
NativeArgs PayValues(ISDKPayInfo& pay, const std::string& orderToken, IGameInfo& game);

// Creates the order at the order service, and hands an accepted one to `pay` with the order's pay record (whose
// ExtrasParams is now the extension data) and its token. A refusal is shown in the common hint; a call of `pay`
// that throws too. `connectionFailure` is the text for an order service out of reach.
using NativePay = std::function<void(ISDKPayInfo& pay, const std::string& orderToken)>;
void CreateNativeOrder(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game, std::string_view platformName,
                       const std::string& connectionFailure, const NativePay& onAccepted);

}  // namespace emberwick::platform
