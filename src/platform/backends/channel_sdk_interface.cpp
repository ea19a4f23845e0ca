/*
 * Connects the game's platform interface to the channel SDK's client object and carries the SDK's
 * answers back. KChannelSDKInterface forwards operations to imp, which OnInit or OnReInit must
 * have fetched before SetListener can register anything. SetListener puts a ChannelSDKListenerEx
 * on the handler node, and Receive there turns each named message into a call of its method, which
 * informs the subscribed handlers. Two paths take a detour over HTTP: a login or account switch is
 * verified before it is reported as a success, and a payment needs a created order before the SDK
 * is asked to charge.
 */
#include "platform/backends/channel_sdk_interface.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "framework/core/log/klog.h"
#include "platform/backends/native_activity.h"
#include "platform/backends/order_form.h"

namespace emberwick::platform {
namespace {

using framework::KLog;

ChannelRole RoleRecord(IGameInfo& info, bool forPayment) {
  // For a payment, serverName carries the server's ID instead: ID "7" and name "North" give "7"
  // twice, where a role report gives "North" and "7".
  return {.serverName = forPayment ? info.ServerID : info.ServerName,
          .serverID = info.ServerID,
          .gameRoleName = info.RoleName,
          .gameRoleID = info.RoleID,
          .gameRoleBalance = std::to_string(info.RoleRealMoney),
          .vipLevel = info.RoleVip,
          .gameRoleLevel = std::to_string(info.RoleLevel),
          .partyName = info.GuildName,
          .roleCreateTime = info.RoleCreateTime,
          .gameRoleGender = info.RoleGender,
          .gameRolePower = "",
          .partyId = info.GuildID,
          .professionId = info.RoleType,
          .profession = info.RoleType,
          .partyRoleId = info.GuildCaptainID,
          .partyRoleName = info.GuildCaptainName,
          .friendlist = ""};
}

ChannelOrder OrderRecord(ISDKPayInfo& pay, const std::string& extendsJson) {
  // GoodsTotal "10" and CostRMB "6.5" give a count of 10 and an amount of 6.5; text that does not
  // parse gives 0.
  const int count = ParseNumber<int>(pay.GoodsTotal).value_or(0);
  return {.goodsID = pay.GoodsProductID,
          .goodsName = pay.GoodsName,
          .goodsDesc = pay.GoodsDesc,
          .quantifier = pay.GoodsQuantifiler,
          .cpOrderID = pay.OrderId,
          .callbackUrl = "",
          .extrasParams = extendsJson,
          .count = count,
          .amount = ParseNumber<double>(pay.CostRMB).value_or(0),
          .price = static_cast<double>(count)};
}

// A JSON text's value of the key, as text; empty when the text is no object or lacks it.
std::string ValueOf(const std::string& text, const char* key) {
  // With exceptions off, broken JSON gives a discarded value, which is no object and so ends as
  // empty text.
  const auto object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object()) return {};
  const auto value = object.find(key);
  if (value == object.end() || value->is_null()) return {};
  // Numbers and other values keep their JSON spelling, so a userId of 42 without quotes gives the
  // text "42".
  return value->is_string() ? value->get<std::string>() : value->dump();
}

KPlatformPayResult PayResult(const std::string& msg, std::string result) {
  return {.CPOrderID = ValueOf(msg, "cpOrderId"),
          .ThirdOrderID = ValueOf(msg, "orderId"),
          .ExtendsInfo = ValueOf(msg, "extraParam"),
          .Msg = std::move(result)};
}

}  // namespace

JsonFields KChannelSDKInterface::GetOrderResult::Fields() {
  return {{"errorcode", &errorcode}, {"msg", &msg}, {"resData", &resData}};
}

void KChannelSDKInterface::OnInit() {
  KPlatformInterface::OnInit();
  KLog::Info("channel init");
  // Only fetches the client; its Init waits for OnReInit, when a listener can take the answer.
  imp = ChannelSdk::Client();
}

void KChannelSDKInterface::OnReInit() {
  KLog::Info("channel OnReInit");
  // Fetched anew, since a client may have been installed after OnInit ran.
  imp = ChannelSdk::Client();
  KLog::Info("channel init excute");
  if (!imp) return KLog::Error("ChannelSDKInterface Init error, not found SDKImp");
  const auto* listener = dynamic_cast<const ChannelSDKListenerEx*>(CallBack.Get());
  // Without a listener nobody would hear the answer. onInitSuccess sets isInit and onInitFailed
  // clears it, so calling OnReInit after a failure starts the client again, and after a reported
  // success does not.
  if (listener && !listener->isInit) imp->Init();
}

void KChannelSDKInterface::Login() {
  if (!imp) return KLog::Warning("imp not found");
  imp->Login();
}

void KChannelSDKInterface::Logout() {
  if (imp) imp->Logout();
}

void KChannelSDKInterface::SetListener(engine::Node* handler) {
  if (!imp || !handler) return;
  CallBack = handler->AddComponent<ChannelSDKListenerEx>();
  // Init ties the listener to this interface, which Interface() dereferences, so it comes before
  // SetHandler lets the SDK's messages in.
  CallBack->Init(this);
  KLog::Warning("ChannelSDK SetListener:" + handler->Name());
  imp->SetHandler(handler->Name());
}

int KChannelSDKInterface::SubChannelId() const { return imp ? imp->ChannelType() : 0; }

void KChannelSDKInterface::CallRealNameFunction() {
  if (imp) imp->CallFunction(ChannelSdk::kRealNameFunction);
}

std::string KChannelSDKInterface::channelName() const { return imp ? imp->ChannelName() : std::string(); }

std::string KChannelSDKInterface::channelVersion() const { return imp ? imp->ChannelVersion() : std::string(); }

void KChannelSDKInterface::Exit() {
  if (imp) imp->Exit();
}

void KChannelSDKInterface::RequestExitRelease() {
  if (imp) imp->ExitGame();
}

bool KChannelSDKInterface::IsChannelHasExitDialog() const { return imp && imp->IsChannelHasExitDialog(); }

void KChannelSDKInterface::SendRoleInfo(ESendGameInfo type, IGameInfo& gameInfo) {
  if (!imp) return;
  const ChannelRole role = RoleRecord(gameInfo, false);
  switch (type) {
    case ESendGameInfo::LevelUp: return imp->UpdateRole(role);
    case ESendGameInfo::EnterGame: return imp->EnterGame(role);
    case ESendGameInfo::CreateRole: return imp->CreateRole(role);
    // ChannelSdk has no report for choosing a role.
    case ESendGameInfo::SelectRole: return;
  }
}

void KChannelSDKInterface::TurnImmersiveModeOn(int value) {
  if (ao) ao->Call("TurnImmersiveModeOn", {static_cast<int32_t>(value)});
}

void KChannelSDKInterface::BundleInstall(const std::string& setupPath) {
  if (ao) ao->Call("BundleSetup", {setupPath});
}

std::string KChannelSDKInterface::VerifyUIDUrl(const std::string& uid, const std::string& token,
                                               const std::string& gameId, const std::string& channelId,
                                               const std::string& bigchannelId) const {
  // Each value is escaped because a raw token such as "a&b" would end at "a" and start another
  // parameter. The configured address must have no query of its own, as the question mark is added
  // here.
  return fmt::format("{0}?gameid={1}&uid={2}&token={3}&channelid={4}&bigchannelid={5}", Settings.ChannelLoginVerify,
                     Escape(gameId), Escape(uid), Escape(token), Escape(channelId), Escape(bigchannelId));
}

void KChannelSDKInterface::VerifyUID(const std::string& uid, const std::string& token, const std::string& gameId,
                                     const std::string& channelId, const std::string& bigchannelId,
                                     const TextCallback& ok, const TextCallback& error) const {
  HttpGet(VerifyUIDUrl(uid, token, gameId, channelId, bigchannelId), ok, error);
}

void KChannelSDKInterface::Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) {
  // OnOrderReply uses imp unchecked, so a payment without a client has to stop here.
  if (!payInfo || !gameInfo || !imp) return;
  const OrderForm form = ChannelOrderForm(*this, *payInfo, *gameInfo);
  DevelopmentLog("Sign:" + form.sign);
  // The order is created over HTTP first; the SDK is asked to charge only from OnOrderReply, once
  // the reply accepts it.
  HttpPost(
      Settings.ChannelOrderCreate, MakePostData(form.fields),
      [&](const std::string& reply) { OnOrderReply(reply, *payInfo, *gameInfo); },
      [](const std::string&) { ShowConfirmHint("订单创建失败，通信失败"); });
}

void KChannelSDKInterface::OnOrderReply(const std::string& reply, ISDKPayInfo& payInfo, IGameInfo& gameInfo) {
  DevelopmentLog("ChannelSDK order reply:" + reply);
  // Tests the raw text before it is parsed, so such a reply gets a notice of its own.
  if (IsNoOrderReply(reply)) return ShowConfirmHint("订单创建失败");
  // A reply that is not JSON throws here, and so reaches the failure callback.
  const auto result = JsonToObject<GetOrderResult>(reply);
  // The codes are compared as text: "1" goes on to the SDK, "101" is a failed signature check and
  // "102" a repeated order.
  if (result.errorcode == "1") {
    const std::string extendsJson = ExtendsJson(payInfo, gameInfo, AppGameId());
    return imp->Pay(OrderRecord(payInfo, extendsJson), RoleRecord(gameInfo, true));
  }
  if (result.errorcode == "101") return ShowConfirmHint("签名验证失败");
  if (result.errorcode == "102") return ShowConfirmHint("订单重复啦");
}

JsonFields ChannelSDKListenerEx::SDKLoginVerify::Fields() {
  return {{"slotErrorMsg", &slotErrorMsg}, {"status", &status}, {"resData", &resData}};
}

KChannelSDKInterface& ChannelSDKListenerEx::Interface() const {
  // The cast is unchecked: it needs Init to have run with a KChannelSDKInterface, as SetListener
  // does.
  return static_cast<KChannelSDKInterface&>(*PlatformInterface());
}

bool ChannelSDKListenerEx::Receive(std::string_view message, const std::string& text) {
  using Self = ChannelSDKListenerEx;
  struct Entry {
    std::string_view message;
    void (Self::*operation)(const std::string&);
  };
  static constexpr Entry kEntries[] = {
      {"onInitSuccess", &Self::onInitSuccess},
      {"onInitFailed", &Self::onInitFailed},
      {"onLoginSuccess", &Self::onLoginSuccess},
      {"onLoginFailed", &Self::onLoginFailed},
      {"onLogoutSuccess", &Self::onLogoutSuccess},
      {"onLogoutFailed", &Self::onLogoutFailed},
      {"onSwitchAccount", &Self::onSwitchAccount},
      {"onSwitchAccountSuccess", &Self::onSwitchAccountSuccess},
      {"onPaySuccess", &Self::onPaySuccess},
      {"onPayFailed", &Self::onPayFailed},
      {"onPayCancel", &Self::onPayCancel},
      {"onExitSuccess", &Self::onExitSuccess},
      {"onExitFailed", &Self::onExitFailed},
      {"onSuccess", &Self::onSuccess},
      {"onFail", &Self::onFail},
      {"onPrivaceAgree", nullptr},
      {"onPrivaceRefuse", nullptr},
  };
  // Names match exactly, case included, so a new SDK message needs its own entry in the table.
  const Entry* entry = std::ranges::find(kEntries, message, &Entry::message);
  if (entry == std::end(kEntries)) return false;
  // The two messages without an operation still count as received, while an unlisted name returns
  // false.
  if (entry->operation) (this->*entry->operation)(text);
  return true;
}

// Verify later sends this value as the bigchannelid.
void ChannelSDKListenerEx::OnInit() { CustomChannelId = Interface().CustomChannelId; }

void ChannelSDKListenerEx::onInitSuccess(const std::string&) {
  // With no subscriber the success is dropped and isInit is not set, so a later OnReInit can call
  // Init again.
  if (InitSuccessHandler.IsEmpty()) return;
  isInit = true;
  InitSuccessHandler.Emit("Success");
}

void ChannelSDKListenerEx::onInitFailed(const std::string& msg) {
  isInit = false;
  KLog::Error("Channel onInitFailed:" + msg);
  InitFailHandler.Emit(msg);
}

void ChannelSDKListenerEx::onLoginSuccess(const std::string& msg) { Verify(Verifying::Login, msg); }

void ChannelSDKListenerEx::onSwitchAccountSuccess(const std::string& msg) { Verify(Verifying::SwitchAccount, msg); }

// The SDK's word alone does not log a player in: the user ID and token go to the verification
// address, and its reply decides which handler hears of it. A login sends ChannelId as the
// channelid, a switch of account sends SubChannelId.
void ChannelSDKListenerEx::Verify(Verifying what, const std::string& msg) {
  const KPlatformLoginInfo login{.UserName = ValueOf(msg, "userName"),
                                 .UID = ValueOf(msg, "userId"),
                                 .Token = ValueOf(msg, "userToken"),
                                 .Msg = ValueOf(msg, "msg")};
  KChannelSDKInterface& sdk = Interface();
  const bool isLogin = what == Verifying::Login;
  const int channelId = isLogin ? sdk.ChannelId() : sdk.SubChannelId();
  // Holds its own copy of login, since the reply may come after Verify has returned.
  const auto onReply = [this, login, isLogin](const std::string& reply) {
    DevelopmentLog("ChannelSDK Login Verify Result:" + reply + (isLogin ? "" : " VerifyData:" + login.ToString()));
    const auto result = Json2Obj<SDKLoginVerify>(reply);
    if (result.status == "success") return Queue(isLogin ? LoginSuccessHandler : SwitchAccountHandler, login);
    // A refusal passes on the reply's slotErrorMsg, whereas a failed request gets a fixed text in
    // onFailure.
    Queue(isLogin ? LoginFailedHandler : SwitchAccountFailHandler, result.slotErrorMsg);
  };
  const auto onFailure = [this, isLogin](const std::string&) {
    if (isLogin) return LoginFailedHandler.Emit("无法连接登录验证服务器，请重试");
    SwitchAccountFailHandler.Emit("切换账号失败");
  };
  sdk.VerifyUID(login.UID, login.Token, sdk.AppGameId(), std::to_string(channelId), std::to_string(CustomChannelId),
                onReply, onFailure);
}

void ChannelSDKListenerEx::onLoginFailed(const std::string& msg) { LoginFailedHandler.Emit(ValueOf(msg, "msg")); }

void ChannelSDKListenerEx::onLogoutSuccess(const std::string&) { Queue(LogoutSuccessHandler); }

void ChannelSDKListenerEx::onPaySuccess(const std::string& msg) {
  Queue(PaySuccessHandler, PayResult(msg, "PaySuccess"));
}

// Msg reaches subscribers with this spelling, so changing it changes what they receive.
void ChannelSDKListenerEx::onPayFailed(const std::string& msg) { PayFaildHandler.Emit(PayResult(msg, "PayFaild")); }

void ChannelSDKListenerEx::onPayCancel(const std::string& msg) { PayCancelHandler.Emit(PayResult(msg, "PayCancel")); }

void ChannelSDKListenerEx::onExitSuccess(const std::string&) { ExitSuccessHandler.Emit("ExitSuccess"); }

void ChannelSDKListenerEx::onSuccess(const std::string& msg) {
  // Only the log line is masked; subscribers get the message whole.
  KLog::Info("ChannelSDK onSuccess:" + MaskTokens(msg));
  CustomHandler.Emit(msg);
}

// Logged only; no handler is told.
void ChannelSDKListenerEx::onFail(const std::string& msg) { KLog::Info("ChannelSDK onFail:" + MaskTokens(msg)); }

}  // namespace emberwick::platform
