/*
 * Works out the most that a level or activity can bring home and how often each monster can be
 * killed there, and compares this with totals added up by hand. The constructor fills the tables,
 * and WorkOut adds scene and wave files and runs the calculation. Results come back in the
 * LevelLoot, while sources without end are also reported in the problems member. The expected
 * numbers depend on each other through the drop groups, so a change to one row shifts several
 * tests.
 */
#include "content/level_loot.h"

#include <gmock/gmock.h>

#include "config/generated/activities.h"
#include "config/generated/constants.h"
#include "config/generated/drops.h"
#include "config/generated/items.h"
#include "config/generated/main_levels.h"
#include "config/generated/monsters.h"
#include "config/generated/scene_objects.h"
#include "config/generated/scenes.h"

namespace emberwick::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Items = std::map<int32_t, int64_t>;

constexpr int32_t kKept = 7;
constexpr int32_t kLeftBehind = 8;
constexpr int32_t kAlsoKept = 9;

// The reference points into the vector and is good only until the next row is added, which may
// move all rows. Finish one row before adding another.
template <class Row>
Row& AddRow(std::vector<Row>& rows, int32_t id) {
  Row& row = rows.emplace_back();
  row.Id = id;
  return row;
}

// Group 1: two picks of item 7 (three at most once, else one) or 100 of item 8, and one pick of two of item 9.
// Group 2: one of item 9. Monster 1 rolls group 1; monster 2 releases two of monster 1; monster 3 is a thief who drops
// group 2 at every hit; monster 4 rolls group 2 and comes back; monster 5 brings nothing. Chest 1 and gather point 1
// roll group 2.
class LevelLootTest : public testing::Test {
 protected:
  LevelLootTest() {
    std::vector<config::CfgItemBase> items;
    // Types 3 and 1 matter through constant 1029 below: its list holds type 3, so items 7 and 9
    // are kept and item 8 is not.
    for (const int32_t id : {kKept, kLeftBehind, kAlsoKept}) AddRow(items, id).ItemType = id == kLeftBehind ? 1 : 3;
    tables.Set(config::TbItemBase(items));
    std::vector<config::CfgConstDefine> constants;
    AddRow(constants, 1029).ValueList = {3};
    tables.Set(config::TbConstDefine(constants));

    std::vector<config::CfgDropBase> drops;
    for (const int32_t id : {kKept, kLeftBehind, kAlsoKept}) AddRow(drops, id).Type = 1001;
    tables.Set(config::TbDropBase(drops));
    std::vector<config::CfgDropGroup> groups;
    config::CfgDropGroup& first = AddRow(groups, 1);
    // Each entry is a number of picks and its weight. Five picks have weight 0 and can never come
    // up, so the most is two.
    first.DropNumMust = {{2, 1}, {5, 0}};
    // An entry holds the item, its weight, the amount and, where given, how often it may be
    // picked. The best two picks of item 7 are thus 3 + 1 = 4 and not 6.
    first.DropItemMust = {{kKept, 1, 3, 1}, {kKept, 1, 1}, {kLeftBehind, 1, 100}};
    first.DropNumRandom = {{1, 1}};
    // One further pick brings two of item 9, so a single roll of group 1 is worth at most four of
    // item 7 and two of item 9.
    first.DropItemRandom = {{kAlsoKept, 1, 2}};
    config::CfgDropGroup& second = AddRow(groups, 2);
    second.DropNumMust = {{1, 1}};
    second.DropItemMust = {{kAlsoKept, 1, 1}};
    tables.Set(config::TbDropGroup(groups));

    std::vector<config::CfgMonsterRandomGroup> released;
    config::CfgMonsterRandomGroup& pair = AddRow(released, 1);
    // Two picks of monster 1 make a kill of monster 2 worth up to 2 * 4 = 8 of item 7 and 2 * 2 =
    // 4 of item 9.
    pair.DropNumMust = {{2, 1}};
    pair.DropItemMust = {{1, 1}};
    tables.Set(config::TbMonsterRandomGroup(released));
    std::vector<config::CfgMonsterBase> monsters;
    AddRow(monsters, 1).DropItem = 1;
    AddRow(monsters, 2).DropMonster = {1};
    AddRow(monsters, 3).DamageDrop = {2};
    config::CfgMonsterBase& returning = AddRow(monsters, 4);
    returning.DropItem = 2;
    // Coming back after death is what makes the loot and kills of this monster endless.
    returning.Revive = {1, 5000};
    AddRow(monsters, 5);
    tables.Set(config::TbMonsterBase(monsters));

    std::vector<config::CfgChest> chests;
    config::CfgChest& chest = AddRow(chests, 1);
    chest.Type = 2;
    chest.DropItem = {2};
    tables.Set(config::TbChest(chests));
    std::vector<config::CfgGatherBase> gathers;
    config::CfgGatherBase& gather = AddRow(gathers, 1);
    gather.GatherType = 3;
    gather.DropItem = {2};
    tables.Set(config::TbGather(gathers));

    std::vector<config::CfgSceneBase> scenes;
    std::vector<config::CfgMainLevel> levels;
    for (const int32_t id : {1, 2, 3}) {
      config::CfgSceneBase& scene = AddRow(scenes, id);
      // Scene, wave file and level share one number, so level 1 uses scene file 1 and wave file 1.
      scene.SceneJsonConfig = scene.WaveConfigId = id;
      AddRow(levels, id).SceneId = id;
    }
    // These three fields are the lucky kills of level 1: two rolls of group 2, each worth one of
    // item 9.
    scenes[0].MonsterNum = 10;
    scenes[0].DropTimes = 2;
    scenes[0].DropGroupId = 2;
    tables.Set(config::TbSceneBase(scenes));
    tables.Set(config::TbMainLevel(levels));
    tables.Set(config::TbActivity(std::vector<config::CfgActivity>()));
  }

  // Runs the calculation on the tables as they stand, so a test can replace a table before calling
  // it. The problems go to the member, not into the result.
  config::LevelLoot WorkOut() {
    // Level 3 has no scene file and level 2 no wave file, so each has to be worked out from the
    // one file it does have. The trigger in file 1 picks three times between monsters 1 and 2, and
    // the bound takes monster 2 every time: 3 * 8 = 24 of item 7.
    const std::map<int32_t, std::string> sceneFiles = {
        {1, R"({"Monsters": [{"id": 1, "num": 2}], "NPCs": [{"id": 1}], "Chests": [{"id": 1}],
                "Triggers": [{"id": 1, "TriggerConfigs": [
                  {"IsToggle": true, "ExecuteType": 0, "GenerateType": 1, "RandomCount": 3,
                   "SceneObjectParams": [{"Id": 1, "Count": 1}, {"Id": 2, "Count": 1}]},
                  {"ExecuteType": 1, "SceneObjectParams": [{"Id": 1}]}]}]})"},
        {2, R"({"Monsters": [{"id": 4, "num": 1}]})"}};
    // A generator of type 1 keeps its number of monsters alive by replacing the dead, so its kills
    // have no bound. The first generator of file 1 has no type and stops after two spawns.
    const std::map<int32_t, std::string> waveFiles = {
        {1, R"({"WaveData": [{"Generators": [
                {"TotalUnitNum": 2, "TotalWeight": 1, "MonsterWeight": [{"MonsterID": 1, "Weight": 1}],
                 "ChestWeight": [{"ChestID": 1, "Weight": 1}]},
                {"GeneratorType": 1, "TotalUnitNum": 3, "TotalWeight": 1,
                 "MonsterWeight": [{"MonsterID": 5, "Weight": 1}]}]}]})"},
        {3, R"({"WaveData": [{"Generators": [{"GeneratorType": 1, "TotalUnitNum": 1, "TotalWeight": 1,
                 "MonsterWeight": [{"MonsterID": 1, "Weight": 1}, {"MonsterID": 3, "Weight": 1}]}]}]})"}};
    // The lookups refer to the two maps above, which end with this function, so they may be called
    // only while it runs.
    const LevelFiles files{.scene = [&](int32_t number) -> std::optional<battle::SceneConfigData> {
                             const auto found = sceneFiles.find(number);
                             if (found == sceneFiles.end()) return std::nullopt;
                             return battle::SceneConfigData::Parse(found->second);
                           },
                           .waves = [&](int32_t number) -> std::optional<config::WaveConfigData> {
                             const auto found = waveFiles.find(number);
                             if (found == waveFiles.end()) return std::nullopt;
                             return config::WaveConfigData::Parse(found->second);
                           }};
    return WorkOutLevelLoot(tables, files, problems);
  }

  config::Tables tables;
  std::vector<std::string> problems;
};

TEST_F(LevelLootTest, CountsTheMostOfEachKeptItemThatEverySourceOfALevelCanBring) {
  const config::LevelLoot loot = WorkOut();
  // Item 7: 2 placed monsters 8, 3 picks of the better trigger entry 24, 2 wave spawns 8.
  // Item 9: monsters 4, gather 1, chest 1, trigger 12, wave monsters 4 and chests 2, lucky kills 2.
  EXPECT_EQ(loot.Levels, (std::map<int32_t, Items>{{1, {{kKept, 40}, {kAlsoKept, 26}}}}));
  // Writing to JSON and parsing again must give the same numbers.
  EXPECT_EQ(config::LevelLoot::Parse(loot.ToJson()).Levels, loot.Levels);
  // An item that is not kept and a level that does not exist both answer 0 and do not fail.
  EXPECT_EQ(loot.Most(1, kLeftBehind), 0);
  EXPECT_EQ(loot.Most(4, kKept), 0);
}

TEST_F(LevelLootTest, CountsTheMostKillsOfEachMonsterThatALevelFieldsAndNoBoundForOneWithoutEnd) {
  // Levels 2 and 3 have endless kills and still get entries here, marked kEndless, whereas endless
  // items leave a level out of Levels altogether.
  const config::LevelLoot loot = WorkOut();
  constexpr int64_t kEndless = config::LevelLoot::kEndless;
  // Monster 1: 2 placed, 3 picks of the trigger's better entry (monster 2 and the two it releases) 6, 2 wave spawns.
  // Monster 5 is kept alive by its generator, monster 4 comes back, and level 3's generator keeps 1 and 3 alive.
  EXPECT_EQ(loot.LevelKills,
            (std::map<int32_t, Items>{
                {1, {{1, 10}, {2, 3}, {5, kEndless}}}, {2, {{4, kEndless}}}, {3, {{1, kEndless}, {3, kEndless}}}}));
  EXPECT_EQ(config::LevelLoot::Parse(loot.ToJson()).LevelKills, loot.LevelKills);
  EXPECT_EQ(loot.MostKills(1, 4), 0);
  EXPECT_EQ(loot.MostKills(4, 1), 0);
  EXPECT_EQ(problems.size(), 3u) << "a monster without end is no problem: the three are the items'";
}

TEST_F(LevelLootTest, ASourceThatComesBackOrRepeatsIsAProblemWhenItBringsAKeptItem) {
  WorkOut();
  // Level 3 has two endless sources of item 9, monsters 1 and 3, yet the item is reported once.
  // Level 1 is absent because its endless monster 5 drops nothing.
  EXPECT_THAT(problems, ElementsAre("level 2 can bring item 9 home without end, from something that comes back",
                                    "level 3 can bring item 7 home without end, from something that comes back",
                                    "level 3 can bring item 9 home without end, from something that comes back"));
}

TEST_F(LevelLootTest, AnActivityIsBoundedByItsOwnSceneUnderItsOwnId) {
  std::vector<config::CfgActivity> activities(2);
  activities[0].Id = 11;
  activities[0].SceneConfig = {1};
  activities[1].Id = 12;
  activities[1].SceneConfig = {2};
  tables.Set(config::TbActivity(activities));
  const config::LevelLoot loot = WorkOut();
  // Activity 11 uses scene 1 and so has the same bounds as level 1. Activity 12 has no entry
  // because its item is endless.
  EXPECT_EQ(loot.Activities, (std::map<int32_t, Items>{{11, loot.Levels.at(1)}}));
  EXPECT_EQ(config::LevelLoot::Parse(loot.ToJson()).Activities, loot.Activities);
  EXPECT_EQ(loot.MostInActivity(11, kKept), 40);
  // Scene 1 is used by an activity, but asking by the scene's number finds nothing: 11 is the key.
  EXPECT_EQ(loot.MostInActivity(1, kKept), 0);
  EXPECT_EQ(loot.ActivityKills.at(11), loot.LevelKills.at(1));
  EXPECT_EQ(loot.MostKillsInActivity(12, 4), config::LevelLoot::kEndless);
  EXPECT_EQ(config::LevelLoot::Parse(loot.ToJson()).ActivityKills, loot.ActivityKills);
  // The problems of the levels are in the list as well, so this looks for one entry and does not
  // compare the whole.
  EXPECT_THAT(problems, Contains("activity 12 can bring item 9 home without end, from something that comes back"));
}

}  // namespace
}  // namespace emberwick::content
