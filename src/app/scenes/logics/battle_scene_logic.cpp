/*
 * Builds a battle from two sources: the scene's config row gives places, time and ids, and the
 * mode gives the level, the difficulty and the rules. Entering sets up the fight manager, then the
 * team is placed and the level's contents go to one scene manager per kind, and camera and UI
 * follow. Sections and waves are used only if the mode has them and the row names them. Modes that
 * start silently are made ready as soon as the level is filled.
 */
#include "app/scenes/logics/battle_scene_logic.h"

#include "battle/level/battle_panels.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/generators/scene_monster_generator.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/level/traps/scene_trap_manager.h"
#include "battle/level/triggers/scene_trigger_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/battle_mode/battle_mode.h"

namespace emberwick::app {

using battle::SceneFightManager;

void BattleSceneLogic::OnEnter() {
  TeamSceneLogic::OnEnter();
  HidePanels({"UIMainPanel"});
  Mode()->OnEnter();
  // Asked after the mode's own OnEnter. Without a level the fight manager is not set up.
  if (!Mode()->LevelData()) return framework::KLog::Error("scene {0} was entered without a level to fight", SceneId());

  SceneFightManager& fight = SceneFightManager::Instance();
  // Set ahead of InitBattle, so the list is known when the battle is set up.
  if (Mode()->ShowsResList()) fight.SetShowResList(Row().UiResIcon);
  fight.InitBattle(SharedMode(), Row().Time, SceneId());
  if (Mode()->HasSectionsAndWaves() && Row().SectionGroupId > 0) {
    fight.LevelSectionMgr().LoadConfig(
        battle::SceneLevelSectionConfigManager::Instance().GetSections(Row().SectionGroupId));
  }
}

void BattleSceneLogic::CreateMainTeamUnit() {
  // One of the listed points is drawn at random. BirthStable serves an empty list, from which no
  // index could be drawn.
  const std::vector<Vec2>& points = Row().BirthRandom;
  // The other heroes of the group join through the battle's cards.
  CreateTeam(points.empty() ? Row().BirthStable : points[Random::Main().Index(points.size())], BattleHeroes());

  // If the config does not load, the team still stands in the scene, but there are no level
  // contents and no waves.
  const auto contents = battle::SceneConfigData::Load(Row().SceneJsonConfig);
  if (contents) {
    LoadLevelMonster(*contents, Mode()->Difficulty());
    if (Mode()->HasSectionsAndWaves() && Row().WaveConfigId > 0) LoadWaves(Mode()->Difficulty());
  }
  // Comes last, so that monsters and waves are in place before the fight is declared ready.
  if (Mode()->StartsSilently()) SceneFightManager::Instance().ReadyToGoSilent();
}

// The multiplier reaches monsters and chests only; obstacles, traps and triggers are the same at
// every difficulty.
void BattleSceneLogic::LoadLevelMonster(const battle::SceneConfigData& contents, float multiplier) {
  Clock& clock = Clock::Main();
  for (const battle::SceneMonsterPointData& point : contents.Monsters) {
    auto* generator = framework::GameUnitCreater::CreateGameUnit<battle::SceneMonsterGenerator>();
    // The config counts in milliseconds: 1500 becomes 1.5 seconds.
    const float intervalSeconds = static_cast<float>(point.intervalTime) * 0.001f;
    generator->Init(point.id, point.radius, intervalSeconds, point.num, point.Position(), multiplier);
    battle::SceneMonsterManager::Instance().AddMonsterGenerator(generator);
  }
  CreateNpcs(contents);
  for (const battle::SceneChestPointData& point : contents.Chests) {
    battle::SceneChestManager::Instance().AddGenerator(clock.NewUniqueId(), point.type, point.id, point.ids,
                                                       static_cast<float>(point.iTime), point.Position(), multiplier);
  }
  for (const auto& point : contents.Obstacles) battle::SceneObstacleManager::Instance().Add(clock.NewUniqueId(), point);
  for (const auto& point : contents.Traps) battle::SceneTrapManager::Instance().Add(clock.NewUniqueId(), point);
  for (const auto& point : contents.Triggers) battle::SceneTriggerManager::Instance().Add(point);
}

void BattleSceneLogic::LoadWaves(float multiplier) const {
  const auto waves = battle::WaveManager::Load(Row().WaveConfigId);
  // If the waves do not load, the wave manager is left as it was.
  if (waves) SceneFightManager::Instance().WaveManager().InitWave(multiplier, *waves);
}

void BattleSceneLogic::CreateMainCamera() {
  // Repeats the hiding done in OnEnter, so a main panel opened in between does not stay over the
  // battle.
  HidePanels({"UIMainPanel"});
  TeamSceneLogic::CreateMainCamera();
}

void BattleSceneLogic::CreateUI() {
  // A silent start was already declared ready in CreateMainTeamUnit, so it gets no fight tip.
  if (!Mode()->StartsSilently()) framework::UIMgr::Instance().ShowPanel(battle::panel::kFightTip);
  Mode()->OnShown();
}

void BattleSceneLogic::OnExit() {
  // The mode leaves while the team scene still stands, the reverse of OnEnter, where the team
  // scene enters first.
  Mode()->OnExit();
  TeamSceneLogic::OnExit();
  HidePanels({"UIFightMainPanel", "UIFightTipPanel", "UIJoyStickPanel", "UIHeroSelectPanel", "UIFightFinishedPanel"});
}

}  // namespace emberwick::app
