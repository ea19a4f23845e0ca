// What the battle's screens ask of the mode of the running battle. Without a battle they do nothing, and say no.
#pragma once

#include <optional>

#include "game/battle_mode/battle_mode.h"

namespace emberwick::battle {

// Back to the city. The scene's exit is what ends the battle.
void LeaveBattle();
bool CanFightAgain();
void FightAgain();

// Unset unless a boss is fought in stages.
std::optional<game::BossProgress> RunningBossCopy();

}  // namespace emberwick::battle
