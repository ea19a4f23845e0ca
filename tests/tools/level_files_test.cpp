/*
 * Feeds parsed scene and wave files to the level checks and compares every problem they find, in
 * order. The fixture supplies the surroundings that both tests share: tables with few rows, a
 * walkable area and the name of one behaviour tree.
 */
#include "content/level_files.h"

#include <gmock/gmock.h>

#include "config/generated/monsters.h"
#include "config/generated/scene_objects.h"

namespace emberwick::content {
namespace {

using testing::ElementsAre;

// Monster 1 and chest 1 exist, and the ground ends at x = 10.
class LevelFiles : public testing::Test {
 protected:
  LevelFiles() {
    std::vector<config::CfgMonsterBase> monsters(1);
    std::vector<config::CfgChest> chests(1);
    monsters[0].Id = chests[0].Id = 1;
    tables.Set(config::TbMonsterBase(monsters));
    tables.Set(config::TbChest(chests));
    tables.Set(config::TbNPC(std::vector<config::CfgNPCBase>()));
    tables.Set(config::TbObstacle(std::vector<config::CfgObstacle>()));
    tables.Set(config::TbTrap(std::vector<config::CfgTrap>()));
  }

  config::Tables tables;
  // This initialiser runs before the constructor's body, so level is made while the tables are
  // still empty. The tests count on it seeing the rows set afterwards.
  LevelSurroundings level{tables, [](const Vec3& point) { return point.x < 10; },
                          [](const std::string& tree) { return tree == "chase"; }};
};

TEST_F(LevelFiles, NamesEachSceneEntryThatCannotBePlaced) {
  // Scene files give positions in hundredths: x 1200 becomes 12, past the edge at 10. Monster 2
  // therefore has two problems, a missing row and a bad place. The last trigger step asks for a
  // row 1 in a table that has none, although monster 1 and chest 1 exist.
  const auto scene = battle::SceneConfigData::Parse(R"({
    "Monsters": [{"id": 1}, {"id": 2, "x": 1200}],
    "Chests": [{"type": 1, "ids": [1, 7]}, {"type": 1}],
    "Triggers": [{"id": 4, "TriggerConfigs": [{"ExecuteType": 6, "GenerateId": 5},
                                             {"ExecuteType": 2, "SceneObjectParams": [{"Id": 1}]}]}, {"id": 4}]})");
  EXPECT_THAT(
      FindSceneFileProblems(scene, level),
      ElementsAre("Monsters[1]: there is no row 2", "Monsters[1]: (12, 0) is off the walkable ground",
                  "Chests[0]: there is no row 7", "Chests[1]: needs type 0, or type 1 and ids",
                  "trigger 4: its id is taken", "trigger 4: there is no trigger 5", "trigger 4: there is no row 1"));
}

TEST_F(LevelFiles, NamesEachGeneratorThatCannotRun) {
  // Wave files give positions unscaled, so TPosX 11 is reported as 11. The first generator is
  // accepted although its SPosX is 50. An empty MonsterWeight entry falls back to monster 1000,
  // which has no row.
  const auto waves = config::WaveConfigData::Parse(R"({"WaveData": [{"Generators": [
    {"GeneratorType": 1, "TotalUnitNum": 2, "TotalWeight": 1, "SPosX": 50, "BehaviorTree": "chase"},
    {"TPosX": 11, "BehaviorTree": "dance", "MonsterWeight": [{}]}]}]})");
  EXPECT_THAT(FindWaveFileProblems(waves, level),
              ElementsAre("WaveEndWaitTime: must be above 0", "WaveData[0].Generators[1]: TotalWeight must be above 0",
                          "WaveData[0].Generators[1]: there is no tree dance",
                          "WaveData[0].Generators[1]: there is no row 1000",
                          "WaveData[0].Generators[1]: (11, 0) is off the walkable ground"));
}

}  // namespace
}  // namespace emberwick::content
