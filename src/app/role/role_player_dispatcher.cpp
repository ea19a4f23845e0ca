/*
 * Turns the server's messages about the player's role into changes of the role hub, tips and game
 * states. They come in two sets: live pushes go to free functions collected in a handler set, and
 * legacy messages go to methods that the dispatcher registers with NetMgr. Both sets end in the
 * same hub, and naming results share one template. EnterGameAs is the step that takes a loaded
 * role into play.
 */
#include "app/role/role_player_dispatcher.h"

#include "app/login/login_mgr.h"
#include "app/login/ui/create_player_panel.h"
#include "app/net/net_mgr.h"
#include "app/net/push_handlers.h"
#include "app/role/role_player_manager.h"
#include "app/states/game_states.h"
#include "app/tips/tips_system_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "protocol/legacy/login.h"
#include "protocol/live/role.h"

namespace emberwick::app {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

void CloseCreatePlayerPanel() { framework::UIMgr::Instance().HidePanel<UICreatePlayerPanel>(); }

// The outcomes of naming the role that both message sets have.
template <class Result>
void OnNamingResult(const Result& result) {
  // Live results are compared with the legacy codes too, so both sets must use the same numbers
  // for these two outcomes. Any other error passes through without a tip or a change.
  if (result.error() == legacy::SErrorCode::Success) {
    RolePlayerManager& hub = RolePlayerManager::Instance();
    // Name and creation time are stored before the event goes out, so that its listeners already
    // find them in the hub.
    hub.SetRoleName(result.rolename());
    hub.SetRoleCreateTime(result.createtime());
    GameEventController::Instance().OnEvent(EGameEventEnum::Create_Role);
    CloseCreatePlayerPanel();
    ShowTip("ui_create_role_suss");
  } else if (result.error() == legacy::SErrorCode::CreatePlayerAlreadyHave) {
    ShowTip("ui_create_role_already_have");
    CloseCreatePlayerPanel();
  }
}

void S2C_EnterGameHandler(const live::S2C_EnterGame& push) {
  // A push that reports success but carries no role data counts as a failure too, and the hub
  // keeps what it had.
  if (push.error() != live::ErrorCode::ERR_Success || !push.has_roledata()) return ShowTip("ui_login_enter_game_fail");
  LoginRoleData role;
  role.LoadData(push.roledata());
  EnterGameAs(role);
}

void S2C_ServerMaintenaceHandler(const live::S2C_ServerMaintenance&) { LoginMgr::Instance().ServerMaintenace(); }

void S2C_ChangePlayerNameHandler(const live::S2C_ChangePlayerName& push) {
  switch (push.error()) {
    // These three refusals do not close the naming panel, so the player can try another name.
    // Every other code, success included, goes to the shared outcomes.
    case live::ErrorCode::ERR_RoleNameExist: return ShowTip("tips_create_role_exist");
    case live::ErrorCode::ERR_RoleNameInValid: return ShowTip("tips_create_role_need");
    case live::ErrorCode::ERR_RoleNameLength: return ShowTip("tips_create_role_length");
    default: return OnNamingResult(push);
  }
}

void S2C_CurrencyChangeHandler(const live::S2C_CurrencyChange& push) {
  // The live push also says why the amount changed; the legacy message below has no such field.
  RolePlayerManager::Instance().RoleData().MoneyChange(push.currency_type(), push.currency_value(),
                                                       push.change_reason());
}

void S2C_RolePropertyHandler(const live::S2C_RoleProperty& push) {
  RolePlayerManager::Instance().RoleData().PropertyChange(push.property_type(), push.property_value());
}

}  // namespace

void RegisterRolePushHandlers(PushHandlers& handlers) {
  handlers.Add(S2C_EnterGameHandler);
  handlers.Add(S2C_ServerMaintenaceHandler);
  handlers.Add(S2C_ChangePlayerNameHandler);
  handlers.Add(S2C_CurrencyChangeHandler);
  handlers.Add(S2C_RolePropertyHandler);
}

void EnterGameAs(const IRoleData& role) {
  RolePlayerManager& hub = RolePlayerManager::Instance();
  // The record is loaded first, because the event's listeners and the requests that follow work
  // for the role it describes.
  hub.LoadDataFromNet(role);
  // A role without a name is still being created, and does not count as entered.
  if (!role.Name.empty()) GameEventController::Instance().OnEvent(EGameEventEnum::Enter_Game);
  // Runs for a role without a name as well, so the first requests do not wait for the naming.
  hub.OnEnterGame();
  GameStateMachine& states = GameStateMachine::Instance();
  // A role that arrives while the game is already in play refreshes the record and repeats the
  // requests, but does not start the play state again.
  if (!states.IsIn(GameStateEnum::Game_Play)) states.NextState<GS_Play>();
}

void RolePlayerDispatcher::RegisterHandler() {
  // NetMgr is given this object's address, so UnRegisterHandler has to run before the dispatcher
  // is destroyed. The role hub pairs the two calls in OnInit and OnDispose.
  NetMgr::Instance().RegisterHandler(this, &RolePlayerDispatcher::OnCurrencyChange);
  NetMgr::Instance().RegisterHandler(this, &RolePlayerDispatcher::OnCreatePlayer);
}

void RolePlayerDispatcher::UnRegisterHandler() {
  // Removal goes by opcode, so a message added to RegisterHandler needs its own line here.
  NetMgr::Instance().RemoveHandler(protocol::kOpcodeOf<legacy::S2C_CurrencyChange>);
  NetMgr::Instance().RemoveHandler(protocol::kOpcodeOf<legacy::S2C_CreatePlayer>);
}

void RolePlayerDispatcher::OnCurrencyChange(const legacy::S2C_CurrencyChange& change) {
  RolePlayerManager::Instance().RoleData().MoneyChange(change.currency_type(), change.currency_value());
}

void RolePlayerDispatcher::OnCreatePlayer(const legacy::S2C_CreatePlayer& result) { OnNamingResult(result); }

}  // namespace emberwick::app
