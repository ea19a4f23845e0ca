/*
 * Starts, replaces and cancels login chains, and brings the player back to the login screen.
 * SendLogin cancels the chain it started before, then awaits Login2 with a fresh token. Connection
 * errors come in through OnNetError, which offers a retry with the stored credentials or a logout.
 * Logout and the Game_Logout event both go through OnLogout, which undoes the session and then
 * changes the state.
 */
#include "app/login/login_mgr.h"

#include "app/login/role_entry.h"
#include "app/states/game_states.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "game/net/client_scene.h"
#include "game/net/net_mgr.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "protocol/legacy/login.h"

namespace emberwick::app {
namespace {

using framework::EGameEventEnum;
using framework::KLog;
using legacy::SErrorCode;
using platform::KSDKManager;

// These texts are their own localisation keys.

constexpr game::HintType kNotice = game::HintType::Text | game::HintType::Center;
constexpr game::HintType kDismissibleNotice = kNotice | game::HintType::TouchExit;

// The one button closes the dialog and runs `action`.
game::UICommonHint* ShowNotice(game::HintType type, std::string_view titleKey, std::string_view textKey,
                               Delegate<> action) {
  const auto& texts = framework::LocalizationManager::Instance();
  // The action is copied into the lambda, as the click comes long after this function has
  // returned. The dialog closes before the action runs; the other way round, a dialog that the
  // action opens could be closed in its place.
  const auto confirm = Delegate<>::Unowned([action] {
    game::UICommonHint::CloseAction()();
    action();
  });
  auto* dialog = framework::UIMgr::Instance().ShowPanel<game::UICommonHint>();
  dialog->SetHint(type, texts.GetValue(textKey), texts.GetValue("common_confirm"), confirm, texts.GetValue(titleKey));
  return dialog;
}

// A missing scene is no error here: a logout before the scene exists has no gate to close.
void CloseGate() {
  if (game::ClientScene* scene = game::ClientScene::Current()) scene->CloseGate();
}

}  // namespace

void LoginMgr::OnInit() {
  auto& events = framework::GameEventController::Instance();
  events.AddEvent(EGameEventEnum::VerifyLogin, {this, &LoginMgr::OnVerifyLogin});
  events.AddEvent(EGameEventEnum::Game_Logout, {this, &LoginMgr::OnLogout});
}

void LoginMgr::Login(const std::string& account, const std::string& password) {
  if (account.empty() || password.empty()) return game::ShowTip("账号或密码为空");
  SendLogin(account, password);
}

// The platform's user id and token take the places of account and password, so this login runs
// through the same chain as a typed one.
void LoginMgr::OnVerifyLogin(const platform::SDKLoginInfo& loginInfo, int, int) {
  SendLogin(loginInfo.userId, loginInfo.token);
}

GameTask<> LoginMgr::SendLogin(std::string account, std::string password) {
  CancelLogin();
  const CancellationToken token = m_cancellationToken.emplace();
  co_await Login2(AccountServerAddress(), account, password, token);
  // While this chain was waiting, a newer SendLogin may have stored its own token. If A is
  // replaced by B, A ends, finds B's token here and leaves it alone; without the comparison it
  // would cancel B.
  if (m_cancellationToken == token) CancelLogin();
}

// The member is emptied before Cancel runs, so a second call, even one made from within Cancel,
// finds nothing to do.
void LoginMgr::CancelLogin() {
  if (const auto token = std::exchange(m_cancellationToken, std::nullopt)) token->Cancel();
}

void LoginMgr::SDKLogin() { KSDKManager::Instance().Login(); }

void LoginMgr::SDKLogout() { KSDKManager::Instance().Logout(); }

void LoginMgr::Logout() {
  OnLogout();
  KSDKManager::Instance().LogoutWithoutConfirm();
}

void LoginMgr::OnLogout() {
  KLog::Debug("OnLogout!!");
  // Cancelled before the gate closes: a request of that chain that fails through the closing then
  // finds its token cancelled and opens no dialog.
  CancelLogin();
  CloseGate();
  game::RolePlayerManager::Instance().Logout();
  GameStateMachine::Instance().NextState<GS_Login>();
}

// Handles three errors and only logs the rest. A connect timeout offers to send the last
// credentials again, and dismissing that dialog just leaves the player where they are. A
// connection that was closed or fell idle ends in Logout.
void LoginMgr::OnNetError(int32_t error) {
  KLog::Debug("OnNetError: {0}", error);
  constexpr std::string_view kTitle = "ui_netmessage_server_connect";
  if (error == game::NetError::ConnectTimeout) {
    ShowNotice(kDismissibleNotice, kTitle, "ui_netmessage_timeout",
               {this, [this] { SendLogin(m_accountName, m_password); }});
  } else if (error == game::NetError::ClosedByPeer || error == game::NetError::IdleTimeout) {
    const char* text = error == game::NetError::IdleTimeout ? "ui_netmessage_timeout" : "ui_netmessage_server_close";
    const Delegate<> logout(this, &LoginMgr::Logout);
    // The game can do nothing without its connection, so every way out of the dialog leads to the login screen.
    ShowNotice(kDismissibleNotice, kTitle, text, logout)->SetOnDismissed(logout);
  }
}

void LoginMgr::ServerMaintenace() {
  CloseGate();
  // Shown without TouchExit, unlike the connection notices, and its button leads to Logout.
  ShowNotice(kNotice, "ui_launcher_check_hint", "ui_login_server_maintenance", {this, &LoginMgr::Logout});
}

void LoginMgr::OnR2CLogin(const legacy::R2C_Login& reply) {
  if (reply.error() == SErrorCode::PasswordInValid) return game::ShowTip("密码错误");
  if (reply.error() == SErrorCode::AccountNameInValid) return game::ShowTip("账号不合法");
  const legacy::AccountInfo& account = reply.accountinfo();
  AccountId = account.accountid();
  legacy::C2S_EnterGame request;
  // An account without roles enters with role id 0.
  request.set_roleid(account.infos().empty() ? 0 : account.infos(0).roleid());
  game::NetMgr::Instance().Send(request);
}

void LoginMgr::OnEnterGame(const legacy::S2C_EnterGame& reply) {
  if (reply.error() != SErrorCode::Success || !reply.has_roledata()) return game::ShowTip("进入游戏失败");
  game::LoginRoleData role;
  role.LoadData(reply.roledata());
  EnterGameAs(role);
}

void LoginMgr::OnRegister(const legacy::R2C_Registe& reply) {
  game::ShowTip(reply.error() == SErrorCode::Success ? "注册成功" : "注册失败");
}

}  // namespace emberwick::app
