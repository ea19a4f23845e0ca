/*
 * Carries the game from start-up through login into play. Enter starts each state's work, and the
 * Release of login and play clears away what that state put up.
 */
#include "app/states/game_states.h"

#include "app/login/ui/login_panel.h"
#include "app/scenes/scene_logic.h"
#include "app/states/init_chain.h"
#include "features/tutorial/scene_guide_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_panel.h"

namespace emberwick::app {

using framework::UIMgr;

void GS_Init::Enter(GameStateData&) {
  m_data.OpenSplash();
  m_data.ShowProgress(0.01f);
  m_data.ShowText("ui_loading_init_start");
  StartInit();
}

void GS_Init::StartInit() { StartInitChain(m_machine); }

void GS_Login::Enter(GameStateData&) {
  // Has to come first, or it would dispose of the two panels shown below.
  UIMgr::Instance().DisposeAll();
  UIMgr::Instance().ShowPanel<game::TipsPanel>();
  UIMgr::Instance().ShowPanel<UILoginPanel>();
}

void GS_Login::Release(GameStateData&) { UIMgr::Instance().DisposePanel<UILoginPanel>(); }

void GS_Play::Enter(GameStateData&) {
  const bool isNewRole = game::RolePlayerManager::Instance().RoleData().SceneGuide == 0;
  // A new role goes to the city as well if the guide scene cannot be entered.
  if (isNewRole && tutorial::GuideLevels().EnterGuideScene(tutorial::SceneGuideLevelMgr::FIRST_GUIDE_ID)) return;
  SceneLogic::EnterMainCity();
}

// Also destroys a scene change that is still running.
void GS_Play::Release(GameStateData&) { SceneLogic::AbandonScene(); }

}  // namespace emberwick::app
