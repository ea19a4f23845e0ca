// Ways into a battle and its units that bypass the screens, for journeys and tests alike.
#pragma once

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/monsters/scene_monster.h"
#include "drive/game_run.h"

namespace emberwick::drive {

// Enters an open level of the current chapter through the server, and returns when its scene stands.
void EnterLevel(GameRun& run, int32_t levelId);
// Goes to the city without ending the battle.
void LeaveLevel(GameRun& run);
// Adds one of the role's heroes to the team, as a card would.
battle::SceneFighterHeroUnit& AddHero(int32_t heroId);
// With the row's own values.
battle::SceneMonster& SpawnMonster(int32_t monsterId, Vec3 position, const std::string* tree = nullptr);

}  // namespace emberwick::drive
