/*
 * Brings a role from the server's data into the play state. The entry push is checked, loaded into
 * a LoginRoleData and passed to EnterGameAs, which LoginMgr also calls for the in-process server's
 * reply, so both protocols share one way in.
 */
#include "app/login/role_entry.h"

#include "app/login/login_mgr.h"
#include "app/states/game_states.h"
#include "framework/core/events/event_controller.h"
#include "game/net/push_handlers.h"
#include "game/role/login_role_data.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/role.h"

namespace emberwick::app {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

void S2C_EnterGameHandler(const live::S2C_EnterGame& push) {
  if (push.error() != live::ErrorCode::ERR_Success || !push.has_roledata()) {
    return game::ShowTip("ui_login_enter_game_fail");
  }
  game::LoginRoleData role;
  role.LoadData(push.roledata());
  EnterGameAs(role);
}

void S2C_ServerMaintenaceHandler(const live::S2C_ServerMaintenance&) { LoginMgr::Instance().ServerMaintenace(); }

}  // namespace

void RegisterEntryPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_EnterGameHandler);
  handlers.Add(S2C_ServerMaintenaceHandler);
}

void EnterGameAs(const game::IRoleData& role) {
  game::RolePlayerManager& hub = game::RolePlayerManager::Instance();
  // Loaded first, so that listeners to Enter_Game and the hub's own OnEnterGame find the new
  // role's data.
  hub.LoadDataFromNet(role);
  // A role without a name is still being created, and does not count as entered.
  if (!role.Name.empty()) GameEventController::Instance().OnEvent(EGameEventEnum::Enter_Game);
  hub.OnEnterGame();
  GameStateMachine& states = GameStateMachine::Instance();
  // A second entry while the game is running reloads the role but does not start the play state
  // again.
  if (!states.IsIn(GameStateEnum::Game_Play)) states.NextState<GS_Play>();
}

}  // namespace emberwick::app
