/*
 * Connects the platform back-end to the game and keeps the login status. Results travel from the
 * listener's signals to the Ev handlers, which update the status and pass them on as game events;
 * payments travel the other way, from the recharge manager through the pay port to the back-end.
 * Init has to run first, since the other operations reach the back-end through Interface(). The
 * status and the repetition flag together decide whether a success callback is acted on.
 */
#include "platform/sdk/sdk_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/threading/action_list.h"
#include "game/pay/pay_recharge_manager.h"
#include "game/role/role_player_manager.h"
#include "platform/backends/android_interface.h"
#include "platform/backends/channel_sdk_interface.h"
#include "platform/sdk/android_tools.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

// Taps on the login button within this many seconds belong to one attempt.
constexpr double kRestRepetitionLoginTime = 3;
constexpr const char* kServerName = "Emberwick";

// The result of the real-name check, as far as the game reads it.
struct Younger {
  int age;
  bool resumeGame;
};

}  // namespace

// Takes ownership of the back-end, which must not be null. Without a listener it logs an error and
// carries on, but then no result of the SDK arrives.
void KSDKManager::Init(std::unique_ptr<KPlatformInterface> backEnd) {
  auto& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::Enter_Game, {this, &KSDKManager::EvEnterGame});
  events.AddEvent(EGameEventEnum::Create_Role, {this, &KSDKManager::EvCreateRole});
  events.AddEvent(EGameEventEnum::Level_Up, {this, &KSDKManager::EvLevelUp});
  events.AddEvent(EGameEventEnum::Game_Logout, {this, &KSDKManager::EvGameLogoutInternal});

  engine::Node* handler = engine::Node::Create(std::string(SDKDefine::HANDLER_NAME));
  handler->MakePersistent();

  m_plaInterface = std::move(backEnd);
  if (auto* channel = dynamic_cast<KChannelSDKInterface*>(m_plaInterface.get());
      channel && AppConst::MainChannelID > 0) {
    // Set before the back-end's Init, so that the id is in place when its OnInit runs.
    channel->CustomChannelId = AppConst::MainChannelID;
  }
  m_plaInterface->Init();
  // The listener is bound after Init, so a back-end that relies on this call has no CallBack
  // during its OnInit.
  m_plaInterface->SetListener(handler);
  if (m_plaInterface->CallBack) {
    SubscribeToListener();
  } else {
    KLog::Error("CallBack NOT OK");
  }
  AndroidTools::Instance().Init(true);
  // The port captures this manager, which is why UnInit replaces it with an empty one.
  game::PayRechargeManager::Instance().SetPayPort([this](const game::PayOrderInfo& order) {
    // The values are matched by position, so their order has to follow the members of UserPayInfo.
    const UserPayInfo payInfo{order.OrderId,        order.GoodsID,      order.CostRMB,    order.ExchangeRealMoney,
                              order.GoodsName,      order.GoodsDesc,    order.GoodsTotal, order.GoodsQuantifiler,
                              order.GoodsProductID, order.ExtrasParams, order.CallBackUrl};
    Pay(payInfo);
  });
}

// Pay results are not listened to: the server learns of a payment by itself, and pushes what was bought.
void KSDKManager::SubscribeToListener() {
  KPlatformListener& listener = *m_plaInterface->CallBack;
  listener.LoginSuccessHandler.Add({this, &KSDKManager::EvLoginSuccess});
  listener.LoginFailedHandler.Add({this, &KSDKManager::EvLoginFaild});
  listener.SwitchAccountHandler.Add({this, &KSDKManager::EvSwitchAccount});
  listener.SwitchAccountFailHandler.Add({this, &KSDKManager::EvSwitchAccountFail});
  listener.LogoutSuccessHandler.Add({this, &KSDKManager::EvLogoutSuccess});
  listener.LogoutFaildHandler.Add({this, &KSDKManager::EvLogoutFaild});
  listener.InitSuccessHandler.Add({this, &KSDKManager::EvInitSuccss});
  listener.InitFailHandler.Add({this, &KSDKManager::EvInitFail});
  listener.ExitSuccessHandler.Add({this, &KSDKManager::EvExitSuccess});
  listener.CustomHandler.Add({this, &KSDKManager::EvCustom});
}

void KSDKManager::UnInit() {
  GameEventController::Instance().RemoveEventsOf(this);
  // Existing() may give null, in which case there is no port to clear.
  if (auto* pay = game::PayRechargeManager::Existing()) pay->SetPayPort({});
}

void KSDKManager::Reset() {
  // Zero makes the next Login start a new attempt whatever the time.
  m_nextOnLoginClickTime = 0;
  SetStatus(Status::LoggedOut);
}

KPlatformInterface& KSDKManager::Interface() const {
  if (!m_plaInterface) throw std::logic_error("KSDKManager is used before Init");
  return *m_plaInterface;
}

// True once the listener has received the SDK's success message, and false again after a failed
// initialisation. Like the other users of Interface(), it throws before Init.
bool KSDKManager::IsSDKLayerInit() const { return Interface().CallBack && Interface().CallBack->isInit; }

void KSDKManager::SetStatus(Status status) {
  m_status = status;
  // A change of status also lets the next success callback through. EvLoginSuccess therefore sets
  // m_status directly, because this call would clear the flag it has just raised.
  m_isRepetitionLogin = false;
}

void KSDKManager::Login() {
  KLog::Error("调用了SDK登录接口了！");
  if (IsLogin()) return;
  const double now = Clock::Main().RealTime();
  // A tap at 10.0 s opens an attempt that lasts until 13.0. A tap at 12.0 still reaches the SDK
  // but leaves the flag alone, so if both taps succeed the second callback is dropped. A tap at
  // 13.5 opens a new attempt.
  if (m_nextOnLoginClickTime == 0 || now > m_nextOnLoginClickTime) {
    m_nextOnLoginClickTime = now + kRestRepetitionLoginTime;
    m_isRepetitionLogin = false;
  }
  Interface().Login();
}

void KSDKManager::LogoutWithoutConfirm() {
  // Set before the call, so that a status which the back-end reports during the call is not
  // overwritten.
  SetStatus(Status::Unknown);
  Interface().LogoutWithoutConfirm();
}

void KSDKManager::SetResExtracting(bool state) {
  // Does nothing unless the back-end is the Android one or derives from it.
  if (auto* android = dynamic_cast<KAndroidInterface*>(&Interface())) android->SetResExtracting(state);
}

bool KSDKManager::HasPlatformLogin() const {
  const KPlatformInterface& sdk = Interface();
  // The casts also match derived classes, so a new back-end built on either of these two counts as
  // having no login of its own.
  return !dynamic_cast<const KWindowInterface*>(&sdk) && !dynamic_cast<const KCustomInterface*>(&sdk);
}

// The role is read again for each payment, so the order carries its current level and name.
void KSDKManager::Pay(ISDKPayInfo& payInfo) { Interface().Pay(&payInfo, &RefreshGameInfo()); }

// Refills the one shared record and returns a reference to it, so the next call changes what an
// earlier caller still holds. The account id comes from LoginInfo, which a successful login fills.
IGameInfo& KSDKManager::RefreshGameInfo() {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  m_gameInfo.AccountID = Interface().LoginInfo.userId;
  m_gameInfo.RoleID = std::to_string(role.RoleId);
  m_gameInfo.RoleLevel = role.Level;
  m_gameInfo.RoleName = role.Name;
  m_gameInfo.ServerID = "1";
  m_gameInfo.ServerName = kServerName;
  m_gameInfo.RoleVip = "0";
  m_gameInfo.RoleGameMoney = role.RealMoney;
  m_gameInfo.RoleCreateTime = std::to_string(role.CreateTime);
  return m_gameInfo;
}

void KSDKManager::EvInitSuccss(const std::string& msg) { KLog::Error("InitSuccessResult:" + msg); }

void KSDKManager::EvInitFail(const std::string& msg) {
  KLog::Error("EvInitFail:" + msg);
  KLog::Error("ReInit");
  // At the next frame, so that an SDK that fails again at once cannot recurse.
  framework::ActionList::Instance().Add({this, [this] { Interface().ReInit(); }});
}

void KSDKManager::EvLoginSuccess(const KPlatformLoginInfo& loginInfo) {
  // A further success callback of the same attempt stops here, before it can replace LoginInfo or
  // raise VerifyLogin again.
  if (m_isRepetitionLogin) return KLog::Warning("----重复,收到SDK登陆成功回调----");
  KLog::Info("首次，收到登陆成功回调");
  m_isRepetitionLogin = true;
  m_status = Status::LoggedIn;

  KPlatformInterface& sdk = Interface();
  // Filled before the event below, which hands it to the game. Ids that are not unique across
  // channels get both channel ids in front: user "77" on channel 0 and sub-channel 0 becomes
  // "0_@0_@77".
  sdk.LoginInfo = {
      .userId = sdk.IsMultiplePackUID() ? loginInfo.UID
                                        : Format("{0}_@{1}_@{2}", sdk.ChannelId(), sdk.SubChannelId(), loginInfo.UID),
      .token = loginInfo.Token,
      .gameId = sdk.AppGameId(),
  };
  KLog::Info("LoginSuccess:" + loginInfo.ToString());
  if (auto* channel = dynamic_cast<KChannelSDKInterface*>(&sdk)) channel->CallRealNameFunction();
  GameEventController::Instance().OnEvent(EGameEventEnum::VerifyLogin, sdk.LoginInfo, sdk.Platform(), sdk.ChannelId());
}

void KSDKManager::EvLoginFaild(const std::string& msg) {
  DevelopmentLog("EvLoginFaild:" + msg);
  SetStatus(Status::LoggedOut);
}

void KSDKManager::EvSwitchAccount(const KPlatformLoginInfo&) {
  // The new account's record is not used: the player is logged out, and the game has to log in
  // again. The status changes before the event, so a handler that calls Login is not turned away
  // as already logged in.
  SetStatus(Status::LoggedOut);
  DevelopmentLog("EvSwitchAccount" + Interface().LoginInfo.ToString());
  GameEventController::Instance().OnEvent(EGameEventEnum::Game_Logout);
}

void KSDKManager::EvSwitchAccountFail(const std::string& str) {
  DevelopmentLog("EvSwitchAccountFail:" + str);
  ShowConfirmHint(str);
  SetStatus(Status::LoggedOut);
}

void KSDKManager::EvLogoutSuccess() {
  KLog::Error("EvLogoutSuccess");
  // As in a switch of account, the status comes before the event. This manager is itself
  // subscribed to Game_Logout, so EvGameLogoutInternal is called too.
  SetStatus(Status::LoggedOut);
  GameEventController::Instance().OnEvent(EGameEventEnum::Game_Logout);
}

void KSDKManager::EvExitSuccess(const std::string&) {
  KLog::Error("EvExitSuccess");
  // The back-end's clean-up waits for the SDK to confirm the exit.
  Interface().RequestExitRelease();
}

void KSDKManager::EvCustom(const std::string& msg) {
  const auto text = nlohmann::json::parse(msg, nullptr, false);
  KLog::Info("EvCustom:" + MaskTokens(msg));
  if (!text.is_object()) return;
  // A missing key takes its default, so {"age":15} sets the age to 15 and ResumeGame to false,
  // whatever it was. A key that is present must have the type of its default, because value()
  // throws on another type.
  const Younger younger{text.value("age", 0), text.value("resumeGame", false)};
  game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  role.Age = younger.age;
  role.ResumeGame = younger.resumeGame;
}

}  // namespace emberwick::platform
