// Ways into a battle and its units that bypass the screens, for journeys and tests alike.
#pragma once

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/monsters/scene_monster.h"
#include "config/configure_manager.h"
#include "drive/game_run.h"

namespace emberwick::drive {

// Enters an open level of the current chapter through the server, and returns when its scene stands.
void EnterLevel(GameRun& run, int32_t levelId);
// The same, with this scene file in place of the level's own contents, waves and sections. The team starts at the
// origin.
void EnterBareLevel(GameRun& run, int32_t levelId, std::string sceneFile = "{}");
// Goes to the city without ending the battle.
void LeaveLevel(GameRun& run);
// Adds one of the role's heroes to the team, as a card would.
battle::SceneFighterHeroUnit& AddHero(int32_t heroId);
// With the row's own values.
battle::SceneMonster& SpawnMonster(int32_t monsterId, Vec3 position, const std::string* tree = nullptr);

// For changing a row of the client's tables until the game is next launched.
template <class Tb>
auto& EditableRow(int32_t id) {
  auto& row = config::ConfigureManager::CfgTable().Edit<Tb>().Get(id);
  return const_cast<std::remove_cvref_t<decltype(row)>&>(row);
}

}  // namespace emberwick::drive
