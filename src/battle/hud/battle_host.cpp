#include "battle/hud/battle_host.h"

#include "features/campaign/main_level_manager.h"
#include "features/tutorial/scene_guide_manager.h"

namespace emberwick::battle {

using app::ESceneLogicType;

ESceneLogicType CurrentSceneKind() {
  const app::BaseSceneLogic* logic = app::SceneLogic::Current();
  return logic ? logic->SceneType() : ESceneLogicType::None;
}

void LeaveBattle() {
  switch (CurrentSceneKind()) {
    case ESceneLogicType::CommonBattle: return campaign::MainLevelManager::Instance().ExitGame();
    case ESceneLogicType::GuideBattle: return tutorial::SceneGuideManager::Instance().ExitGame();
    // TODO(activities): ActivityBattle: ActivityManager::ExitGame
    // TODO(dungeons): DailyCopyMap: DailyCopyMapManager::ExitGame
    default: return;
  }
}

void FightAgain() {
  switch (CurrentSceneKind()) {
    case ESceneLogicType::CommonBattle: return campaign::MainLevelManager::Instance().RestartBattle();
    // TODO(activities): ActivityBattle: ActivityManager::RestartBattle
    // TODO(dungeons): DailyCopyMap: DailyCopyMapManager::RequestRestartBattle
    default: return;
  }
}

std::optional<BossCopyProgress> RunningBossCopy() {
  // TODO(dungeons): in a DailyCopyMap scene whose BattleData.CopyId is the boss copy's, fill one from the boss manager
  return std::nullopt;
}

}  // namespace emberwick::battle
