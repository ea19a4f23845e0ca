/*
 * Connects the game's platform interface to the publisher SDK. OnInit configures the shared Lumi
 * instance and subscribes to its login, logout and payment-choice events, so it has to run before
 * the results of Login, Logout or a purchase can find their way back. Login results arrive as an
 * AuthResponse and leave through the handlers of CallBack. A payment has two stages: BuildOrder
 * signs the order and HttpPost sends it to the order service, then RequestPay starts the publisher
 * purchase, but only if OrderFailureMessage returned nothing.
 */
#include "platform/publisher/lumi_sdk_interface.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/threading/action_list.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/ui/lumi_panel.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform::publisher {
namespace {

constexpr std::string_view kRunPlatform = "LinuxPlayer";
constexpr std::string_view kPayError = "请求SDK支付出错";

// The SDK speaks the language that the game was set to.
SystemLanguage GameLanguage() {
  switch (framework::LocalizationManager::Instance().CureentLanguage()) {
    case framework::ELanguageType::zh_cn: return SystemLanguage::ChineseSimplified;
    case framework::ELanguageType::zh_tra: return SystemLanguage::ChineseTraditional;
    // Game languages other than the two Chinese ones fall back to English.
    default: return SystemLanguage::English;
  }
}

// Accepts the text only if the number fills it completely. "648" gives 648, while "6.00" stops at
// the point and gives 0, as do empty text, a trailing space and a number too large for int.
int WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

void KLumiSDKInterface::OnInit() {
  KPlatformInterface::OnInit();
  const LumiSettings deployment = LumiSettings::Load();
  Lumi& lumi = Lumi::Instance();
  lumi.UpdateSettings(
      deployment.appId, deployment.appSecret, deployment.baseUrl, kGameId, "zh-CN", StandaloneSettings{.pubCid = "9"},
      AndroidSettings{.pubCid = "6", .webClientId = deployment.Android.webClientId}, iOSSettings{.pubCid = "1"});
  // UpdateSettings takes no time address, so it is set separately.
  lumi.Settings.timeUrl = deployment.timeUrl;
  lumi.SetLanguage(GameLanguage());
  // The kit's screens stand behind the SDK's view root.
  if (!LumiView::Existing()) {
    // Made here, before a screen is opened, because LumiView::Instance() would otherwise find none
    // and create a plain LumiView, which only notes the calls made to it.
    engine::Node* root = engine::Node::Create(std::string(LumiView::kObjectName));
    root->MakePersistent();
    root->AddComponent<LumiKitView>();
  }
  // Only the chosen pay type passes through here; price, goods, server and role were handed to
  // Lumi earlier by RequestPay.
  PaymentView::OnPaymentMethod.Add({this, [](int payType) { Lumi::Instance().CreateOrderByType(payType); }});
  lumi.OnLoginSuccess.Add({this, &KLumiSDKInterface::OnLoginSuccess});
  lumi.OnLogout.Add({this, &KLumiSDKInterface::OnLogout});
}

void KLumiSDKInterface::Login() {
  Lumi& lumi = Lumi::Instance();
  // isSteam is true only for the standalone channel "7"; with another channel the player signs in
  // through the dialog.
  if (lumi.Settings.isSteam()) return lumi.SteamLogin();
  lumi.ShowLoginDialog();
}

void KLumiSDKInterface::Logout() { Lumi::Instance().SignOut(true); }

void KLumiSDKInterface::LogoutWithoutConfirm() { Lumi::Instance().SignOutWithoutNotice(false); }

// Despite its name this also receives replies whose code is not 1; those end in a sign-out and
// LoginFailedHandler.
void KLumiSDKInterface::OnLoginSuccess(const AuthResponse& data) {
  Lumi& lumi = Lumi::Instance();
  lumi.InitGame([](const InitResponse& reply) { DevelopmentLog("InitGame: " + reply.Msg); });
  lumi.ShowFloatingWidget();
  if (data.Succeeded()) {
    // Result and User are both optional. A reply with code 1 but no Result still counts as a
    // login, with empty UserName, UID and Token.
    const AuthResult auth = data.Result.value_or(AuthResult{});
    const KPlatformLoginInfo login{.UserName = auth.User ? auth.User->UserName : "",
                                   .UID = auth.User ? auth.User->Id : "",
                                   .Token = auth.GameToken};
    // The action holds its own copy of the login, since data is only a reference and may be gone
    // when the list runs it. CallBack is tested inside the action, so the check applies at the
    // moment of the emit.
    framework::ActionList::Instance().Add({this, [this, login] {
                                             if (CallBack) CallBack->LoginSuccessHandler.Emit(login);
                                           }});
    return;
  }
  // A reply without a code is reported as code 0.
  const std::string failure = fmt::format("LoginFail, code:{}, msg:{}", data.Code.value_or(0), data.Msg);
  DevelopmentLog(failure);
  lumi.SignOut(false);
  framework::ActionList::Instance().Add({this, [this, failure] {
                                           if (CallBack) CallBack->LoginFailedHandler.Emit(failure);
                                         }});
}

// Emits directly instead of going through the action list as the login results do, so listeners
// run inside Lumi's logout event.
void KLumiSDKInterface::OnLogout() {
  if (CallBack) CallBack->LogoutSuccessHandler.Emit();
}

// The kind of report is ignored: each one uploads the same role record as entering the game does.
void KLumiSDKInterface::SendRoleInfo(ESendGameInfo, IGameInfo& gameInfo) { UploadRole(gameInfo); }

void KLumiSDKInterface::OnEnterGame(IGameInfo& gameInfo) { UploadRole(gameInfo); }

void KLumiSDKInterface::UploadRole(IGameInfo& gameInfo) {
  const UploadRoleRequest role{.ServerId = gameInfo.ServerID,
                               .ServerName = gameInfo.ServerName,
                               .RoleId = gameInfo.RoleID,
                               .RoleName = gameInfo.RoleName,
                               .RoleType = 0,
                               .Level = std::to_string(gameInfo.RoleLevel)};
  // The reply is only logged, so a failed upload reaches neither the caller nor the player.
  Lumi::Instance().UploadRole(role, [](const BaseResponse& reply) { DevelopmentLog("UploadRole: " + reply.Msg); });
}

// Produces the raw text to sign and the escaped form to post from one set of values. The creation
// time is a parameter, so that a caller can fix it and compare the result.
KLumiSDKInterface::SignedOrder KLumiSDKInterface::BuildOrder(const UserPayInfo& payInfo, IGameInfo& gameInfo,
                                                             int32_t createTime) const {
  // Serialized once and used in both the signing text and the form, so the signed and the posted
  // JSON match character for character.
  const std::string extendsJson = ObjectToJson(PlatformExtendsInfo{.roleId = gameInfo.RoleID,
                                                                   .serverid = gameInfo.ServerID,
                                                                   .callbackserver = payInfo.CallBackUrl,
                                                                   .gameid = AppGameId(),
                                                                   .rechargeid = payInfo.GoodsID,
                                                                   .cpOrderId = payInfo.OrderId,
                                                                   .productId = ""});
  const std::string created = std::to_string(createTime);
  const std::string channel = std::to_string(ChannelId());
  SignedOrder order;
  // The signature depends on the order and spelling of these fields, so changing either changes
  // the sign. The key closes the text but is not a form field; it must not be added there. A field
  // added to the form alone is not covered by the signature.
  order.signingText = fmt::format(
      "cporderid={0}&serverid={1}&uid={2}&roleid={3}&costrmb={4}&goodsname={5}&goodsid={6}&createtime={7}&"
      "channelid={8}&extendsinfo={9}&gameid={10}&bid={11}&callbackurl={12}&key={13}",
      payInfo.OrderId, gameInfo.ServerID, gameInfo.AccountID, gameInfo.RoleID, payInfo.CostRMB, payInfo.GoodsName,
      payInfo.GoodsID, created, channel, extendsJson, AppGameId(), Settings.BundleName, payInfo.CallBackUrl,
      Settings.OrderCreateKey);
  // The sign is computed while the values are still raw; the loop below then escapes it along with
  // the rest.
  order.form = {{"cporderid", payInfo.OrderId},
                {"serverid", gameInfo.ServerID},
                {"uid", gameInfo.AccountID},
                {"roleid", gameInfo.RoleID},
                {"rolename", gameInfo.RoleName},
                {"rolelevel", std::to_string(gameInfo.RoleLevel)},
                {"costrmb", payInfo.CostRMB},
                {"goodsname", payInfo.GoodsName},
                {"goodsid", payInfo.GoodsID},
                {"goodsproductid", payInfo.GoodsProductID},
                {"exchangerealmoney", payInfo.ExchangeRealMoney},
                {"createtime", created},
                {"channelid", channel},
                {"extendsinfo", extendsJson},
                {"gameid", AppGameId()},
                {"bid", Settings.BundleName},
                {"callbackurl", payInfo.CallBackUrl},
                {"runplatform", std::string(kRunPlatform)},
                {"ver", "1.0"},
                {"sign", GetMD5(order.signingText)}};
  // Each value is escaped once, here, so that "&" or "+" in it arrive as written; the signature is over the raw text.
  for (auto& [key, value] : order.form) value = PercentEncode(value);
  return order;
}

// An unset body means that no reply arrived, an empty one that the service answered with nothing;
// the two lead to different messages.
std::optional<std::string> KLumiSDKInterface::OrderFailureMessage(const std::optional<std::string>& body,
                                                                  const std::string& requestFailure) {
  if (!body) return requestFailure.empty() ? "订单创建失败，无法连接验证服务器" : requestFailure;
  if (body->empty()) return "订单创建失败";
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so the next check catches it together with arrays and bare numbers.
  const auto json = nlohmann::json::parse(*body, nullptr, false);
  if (!json.is_object()) return "订单创建失败";
  GetOrderResult result;
  try {
    // A missing key gives "", but a key holding another type throws: {"errorcode":1} ends in the
    // general message because the code must be text.
    result = {json.value("errorcode", ""), json.value("msg", "")};
  } catch (const std::exception&) {
    return "订单创建失败";
  }
  if (result.errorcode == "1") return std::nullopt;
  if (result.errorcode == "101") return "签名验证失败";
  if (result.errorcode == "102") return "订单重复啦";
  // Unknown and missing codes end here. Even an empty msg is a failure, because Pay tests whether
  // a message is present, not whether it has text.
  return result.msg;
}

// Without a pay record or role record it returns with no message to the player; only development
// builds log why.
void KLumiSDKInterface::Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) {
  if (!payInfo) {
    if (application::kIsDevelopmentBuild) console::Error("call pay error, orderInfo is null");
    return;
  }
  if (!gameInfo) {
    if (application::kIsDevelopmentBuild) console::Error("call pay error, gameInfo is null");
    return;
  }
  // The pay record is the caller's and read-only: the extends JSON goes into a copy.
  UserPayInfo order = *payInfo;
  const SignedOrder signedOrder = BuildOrder(order, *gameInfo, Tick2TimeStamp());
  // Carries the same fields as the JSON that BuildOrder signed; RequestPay passes it on with the
  // purchase.
  order.ExtrasParams = ObjectToJson(PlatformExtendsInfo{.roleId = gameInfo->RoleID,
                                                        .serverid = gameInfo->ServerID,
                                                        .callbackserver = order.CallBackUrl,
                                                        .gameid = AppGameId(),
                                                        .rechargeid = order.GoodsID,
                                                        .cpOrderId = order.OrderId,
                                                        .productId = ""});

  std::optional<std::string> body;
  std::string requestFailure;
  // The callbacks write to locals by reference and the result is read on the next statement, so
  // this relies on HttpPost calling them before it returns. The request's own error text is
  // dropped for a fixed message.
  HttpPost(
      Settings.OrderCreate, MakePostData(signedOrder.form), [&body](const std::string& text) { body = text; },
      [&requestFailure](const std::string&) { requestFailure = "订单创建失败，无法连接验证服务器"; });
  if (const std::optional<std::string> failure = OrderFailureMessage(body, requestFailure)) {
    return ShowMessage(*failure);
  }
  // Reached only after errorcode "1", so no purchase starts for an order that the service did not
  // accept.
  RequestPay(order, *gameInfo);
}

void KLumiSDKInterface::RequestPay(const UserPayInfo& payInfo, IGameInfo& gameInfo) {
  // A price that is not a plain whole number becomes 0 here, and Lumi is then asked for a product
  // at 0.
  const int price = WholeNumber(payInfo.CostRMB);
  const bool started =
      Lumi::Instance().Pay(price, payInfo.GoodsName, payInfo.GoodsName, gameInfo.ServerID, gameInfo.ServerName,
                           gameInfo.RoleID, gameInfo.RoleName, payInfo.ExtrasParams, "", "", "");
  if (started) return;
  if (application::kIsDevelopmentBuild) console::Log(fmt::format("requestPay Error:no product costs {}", price));
  ShowMessage(std::string(kPayError));
}

void KLumiSDKInterface::ShowMessage(const std::string& message) {
  framework::UIMgr::Instance().ShowPanel<game::UICommonHint>()->SetHint(game::HintType::Text | game::HintType::Center,
                                                                        message, framework::Localize("common_confirm"),
                                                                        game::UICommonHint::CloseAction());
}

}  // namespace emberwick::platform::publisher
