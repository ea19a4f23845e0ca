/*
 * Builds the signed forms of two order services and takes a native order from form to payment.
 * ChannelOrderForm and NativeOrderForm get their shared values from Basics and hand their field
 * lists to Signed, which signs the raw values and encodes them afterwards. CreateNativeOrder posts
 * the native form and starts the payment only on error code 1. PayValues appends RoleValues to the
 * goods, so a change of order in either moves the arguments of the native payment.
 */
#include "platform/backends/order_form.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/application.h"
#include "framework/core/log/klog.h"

namespace emberwick::platform {
namespace {

struct OrderBasics {
  std::string uid, roleId, serverId, createtime, extendsJson;
};

// The createtime is taken anew at each call, so two forms built for the same order can differ in
// it, and then in their sign too.
OrderBasics Basics(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game) {
  return {.uid = game.AccountID,
          .roleId = game.RoleID,
          .serverId = game.ServerID,
          .createtime = std::to_string(KSDK::Tick2TimeStamp()),
          .extendsJson = ExtendsJson(pay, game, sdk.AppGameId())};
}

// The signing text is the form's own fields, raw and in the form's order, but for those left unsigned, then the key.
OrderForm Signed(KSDK::Form fields, std::initializer_list<std::string_view> unsignedNames, const std::string& key) {
  // Moving a field in the list changes this text and with it the sign. With a=1, b=2 and c=3, b
  // unsigned and the key K, the signed text is a=1&c=3&key=K.
  std::string signingText;
  for (const auto& [name, value] : fields) {
    if (std::ranges::find(unsignedNames, name) == unsignedNames.end()) signingText += name + '=' + value + '&';
  }
  std::string sign = KSDK::GetMD5(signingText + "key=" + key);
  // Encoding waits until the digest is taken, because the sign covers raw values. Callers must not
  // encode again: an ampersand is %26 by now and would become %2526.
  for (auto& [name, value] : fields) value = KSDK::Escape(value);
  fields.emplace_back("sign", sign);
  return {std::move(fields), std::move(sign)};
}

}  // namespace

bool IsNoOrderReply(const std::string& reply) {
  // Parsing without exceptions turns malformed text into a discarded value, which is not null. So
  // only empty text and a JSON null count as no reply; a plain word or {} gives false and is left
  // to the caller's own parsing.
  return reply.empty() || nlohmann::json::parse(reply, nullptr, false).is_null();
}

bool HasPayRecords(ISDKPayInfo* payInfo, IGameInfo* gameInfo) {
  // The pay record is tested first, so when both are missing only its message is logged.
  const char* missing = !payInfo    ? "call pay error, orderInfo is null"
                        : !gameInfo ? "call pay error, gameInfo is null"
                                    : nullptr;
  if (missing && application::kIsDevelopmentBuild) framework::KLog::Error(missing);
  return !missing;
}

std::string_view RunningPlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  // TARGET_OS_IPHONE is defined as 0 for a Mac, so its value is tested too; a Mac then falls
  // through to the desktop name.
  return "IPhonePlayer";
#else
  return "Desktop";
#endif
}

std::string ExtendsJson(ISDKPayInfo& pay, IGameInfo& game, const std::string& gameId) {
  return ObjectToJson(PlatformExtendsInfo{.roleId = game.RoleID,
                                          .serverid = game.ServerID,
                                          .callbackserver = pay.CallBackUrl,
                                          .gameid = gameId,
                                          .rechargeid = pay.GoodsID,
                                          .cpOrderId = pay.OrderId,
                                          .productId = pay.GoodsProductID});
}

OrderForm ChannelOrderForm(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game) {
  const OrderBasics o = Basics(sdk, pay, game);
  // The first 13 of these 16 fields are signed. The names in the second list must match the field
  // names letter for letter, cplatfrom included, or the field would join the signed text. Here
  // channelid is the sub-channel and bigchannelid the channel.
  return Signed({{"cporderid", pay.OrderId},
                 {"serverid", o.serverId},
                 {"uid", o.uid},
                 {"roleid", o.roleId},
                 {"price", pay.CostRMB},
                 {"pname", pay.GoodsName},
                 {"rechargeid", pay.GoodsID},
                 {"createtime", o.createtime},
                 {"channelid", std::to_string(sdk.SubChannelId())},
                 {"extendsinfo", o.extendsJson},
                 {"gameid", sdk.AppGameId()},
                 {"bid", sdk.Settings.BundleName},
                 {"callbackurl", pay.CallBackUrl},
                 {"cplatfrom", std::string(RunningPlatformName())},
                 {"bigchannelid", std::to_string(sdk.ChannelId())},
                 {"productid", pay.GoodsProductID}},
                {"cplatfrom", "bigchannelid", "productid"}, sdk.Settings.OrderCreateKey);
}

OrderForm NativeOrderForm(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game,
                          std::string_view platformName) {
  const OrderBasics o = Basics(sdk, pay, game);
  // Unlike in the channel form, channelid is the main channel here. The six unsigned fields stand
  // among the 13 signed ones, so a new field is signed unless its name is added to the second
  // list.
  return Signed({{"cporderid", pay.OrderId},
                 {"serverid", o.serverId},
                 {"uid", o.uid},
                 {"roleid", o.roleId},
                 {"rolename", game.RoleName},
                 {"rolelevel", std::to_string(game.RoleLevel)},
                 {"costrmb", pay.CostRMB},
                 {"goodsname", pay.GoodsName},
                 {"goodsid", pay.GoodsID},
                 {"goodsproductid", pay.GoodsProductID},
                 {"exchangerealmoney", pay.ExchangeRealMoney},
                 {"createtime", o.createtime},
                 {"channelid", std::to_string(sdk.ChannelId())},
                 {"extendsinfo", o.extendsJson},
                 {"gameid", sdk.AppGameId()},
                 {"bid", sdk.Settings.BundleName},
                 {"callbackurl", pay.CallBackUrl},
                 {"runplatform", std::string(platformName)},
                 {"ver", "1.0"}},
                {"rolename", "rolelevel", "goodsproductid", "exchangerealmoney", "runplatform", "ver"},
                sdk.Settings.OrderCreateKey);
}

NativeArgs RoleValues(IGameInfo& game) {
  // The values carry no names, so the receiver knows them by position alone. The two levels go as
  // int32_t, the others in the type of their field.
  return {game.AccountID,        game.RoleID,       game.RoleName,  int32_t{game.RoleLevel},  game.RoleType,
          game.RoleGender,       game.RoleTotalExp, game.RoleVip,   game.RoleRealMoney,       game.RoleGameMoney,
          game.RoleCreateTime,   game.GuildID,      game.GuildName, int32_t{game.GuildLevel}, game.GuildCaptainID,
          game.GuildCaptainName, game.ServerID,     game.ServerName};
}

NativeArgs PayValues(ISDKPayInfo& pay, const std::string& orderToken, IGameInfo& game) {
  // These 11 values take places 0 to 10, with the order token last; the role follows in places 11
  // to 28.
  NativeArgs values{pay.OrderId,    pay.CostRMB,        pay.ExchangeRealMoney, pay.GoodsName,    pay.GoodsDesc,
                    pay.GoodsTotal, pay.GoodsProductID, pay.GoodsID,           pay.ExtrasParams, pay.CallBackUrl,
                    orderToken};
  for (NativeValue& value : RoleValues(game)) values.push_back(std::move(value));
  return values;
}

void CreateNativeOrder(const KPlatformInterface& sdk, ISDKPayInfo& pay, IGameInfo& game, std::string_view platformName,
                       const std::string& connectionFailure, const NativePay& onAccepted) {
  // The record that the caller passed stays as it was: the order's copy carries the extension data.
  UserPayInfo order = pay;
  // Built from the same inputs as the form's extendsinfo, so the order service and the payment
  // receive the same text.
  order.ExtrasParams = ExtendsJson(pay, game, sdk.AppGameId());
  const OrderForm form = NativeOrderForm(sdk, pay, game, platformName);
  // The order and the callback are captured by reference, so this relies on HttpPost calling back
  // before the function returns.
  const auto onReply = [&](const std::string& reply) {
    DevelopmentLog("order reply:" + reply);
    if (IsNoOrderReply(reply)) return ShowConfirmHint("订单创建失败");
    // A reply that is not JSON throws here, and so reaches the failure callback.
    const auto result = JsonToObject<GetOrderResult>(reply);
    // The codes are compared as text. 101 and 102 have hints of their own, and another refusal
    // shows the service's msg.
    if (result.errorcode == "101") return ShowConfirmHint("签名验证失败");
    if (result.errorcode == "102") return ShowConfirmHint("订单重复啦");
    if (result.errorcode != "1") return ShowConfirmHint(result.msg);
    // Caught here so that a failed native call gets its own hint. Left to escape, it would take
    // the path of an unreadable reply and be shown as a connection failure, although the order
    // exists.
    try {
      onAccepted(order, result.orderToken);
    } catch (const std::exception& failure) {
      DevelopmentLog(std::string("requestPay Error:") + failure.what());
      ShowConfirmHint("请求SDK支付出错");
    }
  };
  KSDK::HttpPost(sdk.Settings.OrderCreate, KSDK::MakePostData(form.fields), onReply,
                 [&](const std::string&) { ShowConfirmHint(connectionFailure); });
}

}  // namespace emberwick::platform
