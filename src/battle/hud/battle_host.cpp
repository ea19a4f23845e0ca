/*
 * Passes the wishes of the battle's screens on to the running mode, which is looked up anew for
 * each call.
 */
#include "battle/hud/battle_host.h"

#include "battle/level/scene_fight_manager.h"

namespace emberwick::battle {
namespace {

game::BattleMode* Running() { return SceneFightManager::Instance().Mode(); }

}  // namespace

void LeaveBattle() {
  if (game::BattleMode* mode = Running()) mode->Leave();
}

bool CanFightAgain() {
  const game::BattleMode* mode = Running();
  return mode && mode->CanFightAgain();
}

void FightAgain() {
  // A true answer also proves that there is a mode, so Running() needs no check here.
  if (CanFightAgain()) Running()->FightAgain();
}

std::optional<game::BossProgress> RunningBossCopy() {
  const game::BattleMode* mode = Running();
  return mode ? mode->Boss() : std::nullopt;
}

}  // namespace emberwick::battle
