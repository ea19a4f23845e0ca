/*
 * Turns the servers' messages about the role into changes of RolePlayerManager's record, and into
 * tips and events for the screens. Messages come by two routes: live pushes reach free functions
 * added to PushHandlers, legacy ones reach members registered with NetMgr. The routes meet again
 * in OnNamingResult and in the record's MoneyChange, so a change there affects both.
 */
#include "game/role/role_player_dispatcher.h"

#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/legacy/login.h"
#include "protocol/live/role.h"

namespace emberwick::game {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

void CloseCreatePlayerPanel() { framework::UIMgr::Instance().HidePanel("UICreatePlayerPanel"); }

// The outcomes of naming the role that both message sets have.
template <class Result>
void OnNamingResult(const Result& result) {
  // Any error other than the two handled here passes silently and leaves the panel open.
  if (result.error() == legacy::SErrorCode::Success) {
    RolePlayerManager& hub = RolePlayerManager::Instance();
    // SetRoleName raises RoleNameUpdate at once, before the creation time is stored; a listener
    // that needs both has to wait for Create_Role, which follows the two setters.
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

void S2C_ChangePlayerNameHandler(const live::S2C_ChangePlayerName& push) {
  // The three faults of the name itself only show a tip, so the panel stays open for another try.
  // Everything else, success included, goes on to OnNamingResult, which compares the live code
  // with legacy constants: the two sets must agree on those numbers.
  switch (push.error()) {
    case live::ErrorCode::ERR_RoleNameExist: return ShowTip("tips_create_role_exist");
    case live::ErrorCode::ERR_RoleNameInValid: return ShowTip("tips_create_role_need");
    case live::ErrorCode::ERR_RoleNameLength: return ShowTip("tips_create_role_length");
    default: return OnNamingResult(push);
  }
}

void S2C_CurrencyChangeHandler(const live::S2C_CurrencyChange& push) {
  RolePlayerManager::Instance().RoleData().MoneyChange(push.currency_type(), push.currency_value(),
                                                       push.change_reason());
}

void S2C_RolePropertyHandler(const live::S2C_RoleProperty& push) {
  RolePlayerManager::Instance().RoleData().PropertyChange(push.property_type(), push.property_value());
}

}  // namespace

void RegisterRolePushHandlers(PushHandlers& handlers) {
  handlers.Add(S2C_ChangePlayerNameHandler);
  handlers.Add(S2C_CurrencyChangeHandler);
  handlers.Add(S2C_RolePropertyHandler);
}

void RolePlayerDispatcher::RegisterHandler() {
  NetMgr::Instance().RegisterHandler(this, &RolePlayerDispatcher::OnCurrencyChange);
  NetMgr::Instance().RegisterHandler(this, &RolePlayerDispatcher::OnCreatePlayer);
}

void RolePlayerDispatcher::UnRegisterHandler() {
  // Removal goes by opcode, not by handler, so a message added to RegisterHandler needs its own
  // line here.
  NetMgr::Instance().RemoveHandler(protocol::kOpcodeOf<legacy::S2C_CurrencyChange>);
  NetMgr::Instance().RemoveHandler(protocol::kOpcodeOf<legacy::S2C_CreatePlayer>);
}

void RolePlayerDispatcher::OnCurrencyChange(const legacy::S2C_CurrencyChange& change) {
  // The legacy message is passed on without a reason, unlike the live push, so MoneyChange falls
  // back on its default.
  RolePlayerManager::Instance().RoleData().MoneyChange(change.currency_type(), change.currency_value());
}

void RolePlayerDispatcher::OnCreatePlayer(const legacy::S2C_CreatePlayer& result) { OnNamingResult(result); }

}  // namespace emberwick::game
