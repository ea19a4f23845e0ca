/*
 * Presents an activity to the battle code as a mode, and passes leaving and fighting again to
 * ActivityManager, which remembers the activity and its scene.
 */
#include "features/activities/activity_battle_mode.h"

#include "features/activities/activity_manager.h"
#include "game/battle_mode/scene_gate.h"

namespace emberwick::activities {
namespace {

// What the server knows an activity's battle by.
constexpr int32_t kActivityBattle = 2;

}  // namespace

void ActivityBattleMode::Enter(ActivityPtr activity, int32_t sceneId) {
  game::EnterBattle(std::make_shared<ActivityBattleMode>(std::move(activity)), sceneId);
}

std::optional<int32_t> ActivityBattleMode::ServerBattleType() const { return kActivityBattle; }

void ActivityBattleMode::Leave() { ActivityManager::Instance().ExitGame(); }

// The manager goes through Enter again, so the next fight gets a new mode object.
void ActivityBattleMode::FightAgain() { ActivityManager::Instance().RestartBattle(); }

}  // namespace emberwick::activities
