// What the battle's screens ask of the feature that the running battle belongs to.
#pragma once

#include <cstdint>
#include <optional>

#include "app/scenes/scene_logic.h"

namespace emberwick::battle {

app::ESceneLogicType CurrentSceneKind();

// Back to the city. The scene's exit is what ends the battle.
void LeaveBattle();
// Guide battles cannot be fought again.
void FightAgain();

struct BossCopyProgress {
  int32_t BattleLevel = 1;
  int32_t BattleMaxLevel = 1;
  // Within the current stage.
  int64_t CurrentDamage = 0;
  int64_t MaxDamage = 0;
  // The picks that are left before the fight, the one on screen included.
  int32_t TotalSelectHeroCount = 0;
};

// Nothing unless the daily boss copy is being fought.
std::optional<BossCopyProgress> RunningBossCopy();

}  // namespace emberwick::battle
