/*
 * Starts a campaign level as a battle and hands leaving and fighting again on to MainLevelManager.
 */
#include "features/campaign/main_level_battle_mode.h"

#include "features/campaign/main_level_manager.h"
#include "game/battle_mode/scene_gate.h"

namespace emberwick::campaign {
namespace {

// What the server knows a level of the campaign by.
constexpr int32_t kMainLevelBattle = 1;

}  // namespace

void MainLevelBattleMode::Enter(LevelPtr level) {
  // Read before the call, because the move in its arguments may empty level first; argument order
  // is not fixed. The level must not be null.
  const int32_t sceneId = level->SceneId;
  game::EnterBattle(std::make_shared<MainLevelBattleMode>(std::move(level)), sceneId);
}

std::optional<int32_t> MainLevelBattleMode::ServerBattleType() const { return kMainLevelBattle; }

void MainLevelBattleMode::Leave() { MainLevelManager::Instance().ExitGame(); }

void MainLevelBattleMode::FightAgain() { MainLevelManager::Instance().RestartBattle(); }

}  // namespace emberwick::campaign
