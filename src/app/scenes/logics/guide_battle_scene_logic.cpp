/*
 * Wraps the steps of an ordinary battle with those of the scene guide. The level's id is noted on
 * entry, and the UI and the exit use that id, so they stay with the level that was entered even if
 * the current guide level changes meanwhile.
 */
#include "app/scenes/logics/guide_battle_scene_logic.h"

#include "battle/level/battle_panels.h"
#include "battle/level/scene_fight_manager.h"
#include "features/tutorial/scene_guide_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::app {

using tutorial::GuideLevels;
using tutorial::SceneGuideManager;

const battle::ISceneFightData* GuideBattleSceneLogic::BattleData() const {
  return tutorial::GuideLevels().GetCurrentSceneGuideLevel();
}

void GuideBattleSceneLogic::OnEnter() {
  const tutorial::SceneGuideLevelData* level = tutorial::GuideLevels().GetCurrentSceneGuideLevel();
  // 0 stands for no level.
  m_levelId = level ? level->LevelId() : 0;
  BattleSceneLogic::OnEnter();
  SceneGuideManager::Instance().EnterGame(m_levelId);
}

void GuideBattleSceneLogic::CreateMainTeamUnit() {
  BattleSceneLogic::CreateMainTeamUnit();
  battle::SceneFightManager::Instance().ReadyToGoSilent();
}

// Replaces the base version without calling it, so neither the fight tip nor the mode's OnShown
// happens here.
void GuideBattleSceneLogic::CreateUI() {
  const tutorial::SceneGuideLevelData* level = tutorial::GuideLevels().GetGuideLevel(m_levelId);
  if (!level) return;
  SceneGuideManager& guide = SceneGuideManager::Instance();
  // A level is entered twice when its report is slow. Its opening group does not run again, but the team must move.
  if (guide.IsCompletedGuide(level->SceneGuideId())) framework::UIMgr::Instance().ShowPanel(battle::panel::kJoyStick);
  guide.TriggerGuide(level->SceneGuideId());
}

void GuideBattleSceneLogic::OnExit() {
  // The id is read and cleared in one step, so a second exit cannot report the same level again.
  // The report goes out before the base takes the battle down.
  SceneGuideManager::Instance().CompleteGuideLevel(std::exchange(m_levelId, 0));
  BattleSceneLogic::OnExit();
  HidePanels({battle::panel::kSceneGuide});
}

}  // namespace emberwick::app
