// The real game, logged in and standing in the city, with a way into an empty battlefield.
#pragma once

#include <gmock/gmock.h>

#include "battle/level/scene_fight_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "config/generated/scenes.h"
#include "drive/commands/battle_commands.h"
#include "engine/base/format.h"
#include "engine/scene/world.h"

namespace emberwick::battle {

class BattleTest : public testing::Test {
 protected:
  static constexpr int32_t kLevel = 101;

  BattleTest() : BattleTest(localserver::RolePreset{}) {}
  // A role with more behind it than the guides, such as the levels that open a feature.
  explicit BattleTest(localserver::RolePreset preset) {
    preset.name = "Ashby";
    preset.pastGuides = true;
    run.PrepareRole("veteran", preset);
    run.Boot();
    run.LogIn("veteran");
  }

  // Changes the row of that id for the rest of the test.
  template <class Tb, class Change>
  static void EditRow(int32_t id, Change change) {
    change(drive::EditableRow<Tb>(id));
  }

  // Enters the first level with this scene file in place of its own contents. The team starts at the origin.
  void EnterScene(std::string sceneFile = "{}") { drive::EnterBareLevel(run, kLevel, std::move(sceneFile)); }

  // The same, and starts the fight without its opening show.
  void StartFight(std::string sceneFile = "{}") {
    EnterScene(std::move(sceneFile));
    Fight().ReadyToGoSilent();
    run.StepSeconds(1.5);
  }

  static SceneFightManager& Fight() { return SceneFightManager::Instance(); }
  static MainTeamUnit& Team() { return *MainTeam(); }
  static SceneFighterHeroUnit& Leader() { return *Team().HeroList().at(0); }
  static SceneMonsterManager& Monsters() { return SceneMonsterManager::Instance(); }
  static SceneMonster& Spawn(int32_t monsterId, Vec3 position, const std::string& tree = "") {
    return drive::SpawnMonster(monsterId, position, &tree);
  }

  drive::GameRun run;
};

}  // namespace emberwick::battle
