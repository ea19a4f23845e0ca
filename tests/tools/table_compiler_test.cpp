/*
 * Compiles small table and text sources held in memory and compares the bytes, the CSV and the
 * problems that come out. The table tests cover the compiler from both ends: hand-written bytes
 * fix the format, and the generated readers then have to consume every table to its last byte.
 * Most others give rows with a known fault and compare the message, which Printed turns into path,
 * line and text. One test works on real files, since it checks names across texts, tables and
 * templates.
 */
#include "content/tables/table_compiler.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/generated/items.h"
#include "config/hex_bytes.h"
#include "content/tables/table_steps.h"
#include "content/tables/text_compiler.h"
#include "engine/base/files.h"

namespace emberwick::content {
namespace {

using config::HexBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> Printed(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  for (const Finding& each : findings) lines.push_back(fmt::format("{}:{}: {}", each.path, each.line, each.text));
  return lines;
}

// The bytes are written by hand, so that the compiler cannot share a mistake with the reader.
TEST(TableCompiler, EncodesEveryKindOfValue) {
  // The numbers sit at the limits where a value needs more bytes. An int below 128 takes one byte,
  // and the leading bits of the first byte tell how many follow: 128 is 80 80, 16383 is BF FF and
  // 16384 is C0 40 00. A negative int takes the full five bytes, with F0 in front. A short goes
  // from two bytes straight to FF and two more, so 16384 is FF 40 00 there. TargetType is a plain
  // byte, hence C8 for 200.
  const struct {
    const char *file, *rows, *address, *hex;
  } cases[] = {
      {"music", "200 ResourceName=abc\n16384\n-1", "sfx_tbmusic", "03  80 C8 03 61 62 63  FF 40 00 00  FF FF FF 00"},
      {"growth_target", "127 ParamsList=128,16383,16384,2097152,268435456,-1 TargetType=200 Rewards=5,6;7,8,1",
       "cfg_tbgrowthtarget",
       "01 7F 00 00 00 00 C8  06 80 80 BF FF C0 40 00 E0 20 00 00 F0 10 00 00 00 F0 FF FF FF FF  02 05 06 00 07 08 01"},
      {"hero_test", "1 Attrs=1,-1;2,34359738367;3,34359738368;4,562949953421312;5,72057594037927936", "hero_tbherotest",
       "01 01 00 00 05  01 FF FF FF FF FF FF FF FF FF  02 F7 FF FF FF FF  03 F8 08 00 00 00 00 "
       "04 FE 02 00 00 00 00 00 00  05 FF 01 00 00 00 00 00 00 00"},
      {"offline_reward", "1 ShowRewards=1,2;3,4 ItemCoefficient=0.5", "cfg_tbofflinereward",
       "01 01 00 00  02 02 01 02 02 03 04  01 00 00 00 00 00 00 E0 3F"},
      {"dynamic", "1 CollisionRadius=1.5 CollisionSize=1,2,3", "scene_tbdynamic",
       "01 01 00 00 00 00 00 00 00 00 00 00  00 00 C0 3F  00 00 80 3F 00 00 00 40 00 00 40 40"},
      {"guide_base", "1 StepType=8 ModuleName=A IsStrong=true FingerOffset=1,-2 ArrowDir=TopLeft", "cfg_tbguidebase",
       "01 01 00 00 00 00 00 08 00 00 01 41 00 00  01  00 00  00 00 00 00  00 00 00 00 00 00 00 00 "
       "00 00 80 3F 00 00 00 C0  07 00"},
  };
  // Longs go on in the same way: 34359738367 still fits five bytes, one more needs six, and -1
  // takes nine. Lists start with their count. Rewards=5,6;7,8,1 is 02, then 05 06 00 and 07 08 01,
  // where the part left out is written as 0; ShowRewards has a count before each inner list as
  // well. Floats and doubles are stored with the lowest byte first, so 1.5 is 00 00 C0 3F.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.file);
    CompiledTables compiled = CompileTables({{each.file + std::string(".rows"), each.rows}});
    EXPECT_THAT(Printed(compiled.problems), IsEmpty());
    // A missing address gives an empty string here, so the comparison fails and shows it.
    EXPECT_EQ(compiled.files[each.address], HexBytes(each.hex));
  }
}

// Ties the generated readers to the compiler for all tables, whether or not the game gives them rows.
TEST(TableCompiler, EveryTableReadsBackWithNoByteLeftOver) {
  // Fixes the number of tables, so adding or removing one has to be confirmed here.
  ASSERT_EQ(config::TableSchemas().size(), 75u);
  for (size_t index = 0; index < config::TableSchemas().size(); ++index) {
    const config::TableSchema& schema = config::TableSchemas()[index];
    SCOPED_TRACE(schema.name);
    // Bare rows break the rules of some tables. The problems are not looked at, because the bytes
    // are written all the same.
    const std::string bytes =
        CompileTables({{FileNameOf(schema) + ".rows", "1\n2"}}).files.at(std::string(schema.address));
    config::TableDataReader reader(bytes);
    // Schemas and readers are matched by position, so both lists must keep the same order.
    config::TablesInLoadOrder()[index].read(reader);
    // A field that is read with the wrong type or left out would leave bytes over or run past the
    // end.
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

TEST(TableCompiler, RowsInheritFromDefaultsAndFromOtherRows) {
  // A second defaults line replaces the first and does not add to it, so row 2 has SubType 4 but
  // neither name nor quality. Row 1 keeps the defaults that stood above it. Row 3 copies row 1
  // from another file of the same table, and {Id} is filled in anew: item_3, not item_1.
  const CompiledTables compiled = CompileTables({{"item_base.rows",
                                                  "defaults Name=item_{Id} Quality=2\n"
                                                  "1 Icon=coin\n"
                                                  "  OverlapMax=50\n"
                                                  "defaults SubType=4\n"
                                                  "2\n"},
                                                 {"item_base.more.rows", "3 like=1 Icon=gem"}});
  ASSERT_THAT(Printed(compiled.problems), IsEmpty());
  config::TableDataReader reader(compiled.files.at("item_tbitembase"));
  std::vector<std::string> rows;
  // The table is declared in the loop's head so that it outlives the loop; DataList of a temporary
  // would refer to rows already gone.
  for (const config::TbItemBase items(reader); const auto& item : items.DataList()) {
    rows.push_back(fmt::format("{}/{}/{}/{}/{}", item.Name, item.Quality, item.Icon, item.OverlapMax, item.SubType));
  }
  EXPECT_THAT(rows, ElementsAre("item_1/2/coin/50/0", "/0//1/4", "item_3/2/gem/50/0"));
}

TEST(TableCompiler, ListsWhatRowsNameOutsideTheTables) {
  // BaseSkill=7 is listed as the asset Skill_7, a bare Icon gets the atlas UIItemAtlas, and
  // "Gifts,bow" brings its own. ComposeId refers to a row and so does not appear.
  const CompiledTables compiled = CompileTables({{"monster_base.rows", "1 ModelName=Slime BaseSkill=7"},
                                                 {"item_base.rows", "1 Name=coin_name Icon=coin ComposeId=99"},
                                                 {"special_gift.rows", "1 GiftIcon=Gifts,bow"}});
  std::vector<std::string> names;
  for (const NamedThing& each : compiled.named) names.push_back(each.name);
  EXPECT_THAT(names, ElementsAre("Slime", "Skill_7", "coin_name", "UIItemAtlas/coin", "Gifts/bow"));
}

TEST(TableSteps, ReportTextsAndAssetsThatDoNotExist) {
  const files::TemporaryFolder sources, output;
  files::Write(sources.Path() / "a.text", "known a b c");
  // Row 1 uses a text that exists and must stay silent; row 2 has two wrong names and gets an
  // error for each.
  files::Write(sources.Path() / "npc.rows", "1 Name=known\n2 Name=unknown ModelName=Baker");
  ContentBuild build(sources.Path(), output.Path());
  CheckNamesInTables(build);
  EXPECT_THAT(build.Errors(), ElementsAre("npc.rows:2: row 2, Name: there is no text \"unknown\"",
                                          "npc.rows:2: row 2, ModelName: there is no template \"Baker\""));
}

// The dungeons' rows: each names its own screen, an unlock and a day's tickets, its ticket comes first in its
// constant, and a ladder has five levels or more, each paying and none weaker than the one below.
TEST(TableCompiler, DungeonsNeedTheirScreensTicketsAndLadders) {
  // Rows 2 and 3 give no multiplier and must not count as weaker than the 10000 of row 1. Row 5
  // falls from 12000 to 11000, and row 6 pays nothing.
  const std::string ladder =
      "1 Rewards=7,1 AttributeMultiplier=10000\n2 Rewards=7,1\n3 Rewards=7,1\n"
      "4 Rewards=7,1 AttributeMultiplier=12000\n5 Rewards=7,1 AttributeMultiplier=11000\n6\n";
  // Constant 1018 starts with item 7, although ticket 91030001 exists. Ticket 91030002 is missing
  // from the items, so dungeon 1002 fails on that as well.
  const CompiledTables compiled = CompileTables({
      {"item_base.rows", "7\n91030001\n91030003"},
      {"const_define.rows", "1017 ValueList=91030003,1,3\n1018 ValueList=7,1,3\n1019 ValueList=91030002,1,2"},
      {"daily_copy_map_base.rows",
       "1001 OpenUi=UIDailyCopyMapNaPanel UnlockId=1 Ticket=3\n"
       "1002 OpenUi=UIDailyCopyMapNaPanel UnlockId=0 Ticket=0\n"
       "1003 OpenUi=UIDailyCopyMapTowerPanel UnlockId=1 Ticket=3"},
      {"daily_copy_map_na_level.rows", ladder},
      {"daily_copy_map_tower_level.rows", "1 Rewards=7,1"},
  });
  const std::vector<std::string> problems = Printed(compiled.problems);
  const char* const weakerLevel =
      "daily_copy_map_na_level.rows:5: row 5, AttributeMultiplier: a level's monsters may be no weaker than "
      "those of the level below";
  for (const char* expected : {
           "daily_copy_map_base.rows:1: row 1001, Id: constant 1018 must name ticket 91030001 first",
           "daily_copy_map_base.rows:2: row 1002, OpenUi: this dungeon's screen is UIDailyCopyMapBossPanel",
           "daily_copy_map_base.rows:2: row 1002, UnlockId: a dungeon must name its unlock",
           "daily_copy_map_base.rows:2: row 1002, Ticket: a day must refill at least one ticket",
           "daily_copy_map_base.rows:2: row 1002, Id: TbItemBase has no row 91030002",
           "daily_copy_map_base.rows:3: row 1003, Id: its ladder needs at least 5 levels, and has 1",
           weakerLevel,
           "daily_copy_map_na_level.rows:6: row 6, Rewards: a level must pay something",
       }) {
    // Looks for each message on its own, so the rows may cause further problems that are not
    // listed.
    EXPECT_THAT(problems, Contains(expected));
  }
  // The six levels of the first dungeon are enough, so no complaint about its length may appear.
  EXPECT_THAT(problems, Not(Contains(HasSubstr("row 1001, Id: its ladder"))));
  EXPECT_THAT(problems, Not(Contains(HasSubstr("daily_copy_map_na_level.rows:2"))));
}

TEST(TableCompiler, NamesTheFileRowAndFieldOfEachMistake) {
  const std::string constants = "1001 ValueInt=3\n1002\n";
  const struct {
    std::string file, rows, message;
  } cases[] = {
      {"items", "1", "0: no table has this file name (TbItemBase has item_base.rows)"},
      {"music", "1 ResourceName=\"open", "1: a quoted text is not closed"},
      {"music", "Id=1", "1: a row starts with its Id, as a bare number"},
      {"music", "40000", "1: row 40000, Id: \"40000\" is not a valid short"},
      {"music", "1 Volume=2", "1: row 1, Volume: TbMusic has no such field"},
      {"music", "1 loud", "1: row 1, loud: expected Field=value"},
      {"music", "1 ResourceName=a ResourceName=b", "1: row 1, ResourceName: given twice"},
      {"music", "1\n1", "2: row 1, Id: already used at music.rows:1"},
      {"music", "1 like=2", "1: row 1, like: no row 2 comes before this one"},
      {"chest", "1 Type=256", "1: row 1, Type: \"256\" is not a valid byte"},
      {"chest", "1 Crit=1.5", "1: row 1, Crit: \"1.5\" is not a valid int"},
      {"chest", "1 ModelScale=nan", "1: row 1, ModelScale: \"nan\" is not a valid float"},
      {"chest", "1 Revive=1,2,3", "1: row 1, Revive: \"1,2,3\" is not one CfgRevive, which has 2 parts"},
      {"chest", "1 DropItem=1,,2", "1: row 1, DropItem: an element is empty"},
      {"npc", "1 NpcType=Baker", "1: row 1, NpcType: \"Baker\" is not a valid ENPCType"},
      {"hero_test", "1 Attrs=1,2;1,3", "1: row 1, Attrs: the key 1 repeats"},
      {"item_choose_box_base", "1 Rewards=7,1;0,1;8,1", "1: row 1, Rewards: TbItemBase has no row 8"},
      {"pull_card_drop_group", "1 DropItemMust=9,1", "1: row 1, DropItemMust: TbItemBase has no row 9"},
      {"drop_group", "1 DropNumMust=1,-1", "1: row 1, DropNumMust: must be at least 0"},
      {"quest_base", "1 TargetType=2 ParamsList=1 NextId=5", "1: row 1, NextId: TbQuestBase has no row 5"},
      {"quest_base", "1 TargetType=20 ParamsList=1", "1: row 1, ParamsList: too short for this TargetType"},
      {"quest_base", "1 TargetType=16 ParamsList=1",
       "1: row 1, TargetType: nothing in the game makes kind 16 happen, so the server does not count it"},
      {"quest_base", "1 TargetType=2 ParamsList=1\n2 PreId=1 TargetType=2 ParamsList=1",
       "2: row 2, PreId: its chain must start at a quest with PreId 0, each naming the next in its NextId"},
      {"quest_base", "1 TargetType=2 ParamsList=1 NextId=2\n2 TargetType=2 ParamsList=1",
       "1: row 1, NextId: quest 2 does not name this one as its PreId"},
      {"quest_base", "1 TargetType=2 ParamsList=1 Rewards=7,0", "1: row 1, Rewards: a reward pays at least 1"},
      {"quest_achievement", "1 Rewards=7,1\n3 Rewards=7,1",
       "2: row 3, Id: achievement ids must run on from 1 or more without gaps"},
      {"monster_base", "1 ModelScale=0", "1: row 1, ModelScale: must be above 0"},
      {"quest_achievement", "1", "1: row 1, Rewards: needs 1 or more elements"},
      {"hero_level_attribute", "2\n1\n4", "3: row 4, Level: the rows must run from 1 without gaps"},
      {"main_level_chapter", "2", "1: row 2, Id: the rows must run from 1 without gaps"},
      {"hero_star_attribute", "101\n201\n203", "3: row 203, Id: the stars of a quality must run from 1 without gaps"},
      {"hero_skill", "51 SkillType=5 Level=1", "1: row 51, Level: a skill's rows must ascend from level 0"},
      {"hero_formation", "1 HeroNum=1 Value=0", "1: row 1, Value: each element needs 2 or more parts"},
      {"hero_formation", "1 HeroNum=2 Value=0,0;1,0", "1: row 1, HeroNum: no formation is for a team of 1"},
      {"const_define", "1002", "0: row 1001: the game needs this row"},
      {"const_define", constants + "1017 ValueList=7,1", "3: row 1017, ValueList: needs at least 3 values"},
      {"const_define", constants + "1003 ValueList=1,2", "3: row 1003, ValueList: needs at least 3 values"},
      {"const_define", constants + "1036 ValueInt=8", "3: row 1036, ValueInt: TbItemBase has no row 8"},
      {"main_level", "1 LevelType=4 TypeValue=1", "1: row 1, TypeValue: this LevelType takes two values"},
      {"scene_section", "1 Condition=2,1,5;2,3,1", "1: row 1, Condition: a kind may appear only once"},
      {"guide_base", "1 StepType=5 ModuleName=A",
       "1: row 1, StepType: this type does nothing, and would hold its group for ever"},
      {"guide_base", "1 GuideId=3 StepType=1 ModuleName=A",
       "1: row 1, StepType: this group must begin with a FindUi step"},
      {"scene_guide_base", "1 StepType=7",
       "1: row 1, StepType: this type does nothing, and would hold its group for ever"},
      {"scene_guide_base", "1 StepType=9 EventType=6 EventParams=5",
       "1: row 1, EventParams: too few for this EventType"},
      {"drop_base", "7 Type=1001 TypeParams=8",
       "1: row 7, TypeParams: a drop that carries an item must have that item's id"},
      {"pull_card_base", "1 Type=3 Num=10", "1: row 1, Type: no row is of type 1"},
      {"pull_card_base", "1 Type=1\n2 Type=1", "2: row 2, Type: only one row can be of type 1"},
      {"pull_card_base", "1 Type=1\n2 Type=2\n3 Type=2", "3: row 3, Type: only one row can be of type 2"},
      {"pull_card_drop_group", "1 DropNumMust=1 DropItemRandom=7,1",
       "1: row 1, DropItemRandom: a pull can only bring hero items (type 1)"},
      {"pull_card_target", "1 NextId=0 NeedNum=5", "1: row 1, NextId: must be above 0"},
      {"pull_card_target", "1 NextId=1 NeedNum=0", "1: row 1, NeedNum: a target must cost points"},
      {"const_define", constants + "1009 ValueList=100,0",
       "3: row 1009, ValueList: the prices of one pull and of ten must be above 0"},
      {"daily_copy_map_boss_rank", "1 RankMin=1 RankMax=3\n2 RankMin=3 RankMax=9",
       "2: row 2, RankMin: overlaps tier 1"},
      {"seven_day_point_reward", "1 Need=9\n2 Need=5", "2: row 2, Need: must exceed that of the reward before it"},
      {"seven_day_base", "1 Day=1 TargetType=16 ParamsList=1 Rewards=7,1",
       "1: row 1, TargetType: nothing in the game makes kind 16 happen, so the server does not count it"},
      {"seven_day_base",
       "1 Day=2 TargetType=12 ParamsList=1 Rewards=7,1\n2 Day=0 TargetType=12 ParamsList=1 Rewards=7,1",
       "2: row 2, Day: must lie within 1 to 2"},
      {"seven_day_base", "1 Day=1 TargetType=12 ParamsList=1", "1: row 1, Rewards: a task must pay something"},
      {"seven_day_base", "1 Day=1 TargetType=12 ParamsList=1 Rewards=7,0", "1: row 1, Rewards: names nothing"},
      {"seven_day_point_reward", "1 Need=5 PointItem=7\n2 Need=9",
       "2: row 2, PointItem: the rewards share one point item"},
      {"global_shop", "1 Commodity=7,1 CostItems=7,0", "1: row 1, CostItems: a cost must be above 0"},
      {"pay", "1 Money=6 CNY=6 HKD=8 USD=1 JPY=120 KRW=-1 EUR=1 TWD=30 GBP=1 RUB=99",
       "1: row 1, KRW: a price must be above 0"},
      {"diamond_shop", "1 PayId=5 Money=6 Gem=60 Icon=gem", "1: row 1, PayId: TbPay has no row 5"},
      // Each goal type is a track of its own.
      {"daily_goal_reward_base", "1 Type=1 Need=5\n11 Type=2 Need=5\n3 Type=1 Need=9",
       "3: row 3, Id: the rewards of a track must run on without gaps"},
      {"daily_goal_reward_base", "1 Type=1 Need=5\n2 Type=1 Need=5",
       "2: row 2, Need: must exceed that of the reward before it"},
      {"daily_goal_base", "1 Type=1 TargetType=16 ParamsList=1",
       "1: row 1, TargetType: nothing in the game makes kind 16 happen, so the server does not count it"},
  };
  for (const auto& each : cases) {
    const std::string path = each.file + ".rows";
    // Item 7 is the only item in all cases, so a reward of 7 is valid and one of 8 or 9 names a
    // missing row.
    const CompiledTables compiled = CompileTables({{"item_base.rows", "7"}, {path, each.rows}});
    // Exactly one problem is allowed, so a row added here must be correct in everything but the
    // fault it shows. A new rule that an existing row also breaks makes its case fail.
    EXPECT_THAT(Printed(compiled.problems), ElementsAre(path + ":" + each.message));
  }
}

// A feature that waits for a level the campaign does not have would stay shut for good.
TEST(TableCompiler, AnUnlockWaitsOnlyForLevelsThatExist) {
  // A condition of 3 waits for the main level named after it. Level 101 has a row and 999 has
  // none.
  const CompiledTables compiled =
      CompileTables({{"item_base.rows", "7"},
                     {"main_level.rows", "101 Chapter=1 LevelId=1"},
                     {"unlock_base.rows", "1001 ConditionParams=3,101\n1002 ConditionParams=3,999"}});
  EXPECT_THAT(Printed(compiled.problems),
              ElementsAre("unlock_base.rows:2: row 1002, ConditionParams: TbMainLevel has no row 999"));
}

TEST(TextCompiler, WritesOneCsvLineForEachKeyAndFillsInEnglish) {
  // A source line gives the English text first, then simplified and traditional Chinese, while the
  // CSV puts English after both. Languages that are not given take the English text: the first key
  // lacks ja, the second ko.
  const CompiledTexts compiled = CompileTexts(
      {{"a.text", "yes Yes 是 係 ko=예\n"}, {"b.text", "ask\n  \"Say \\\"{0}\\\",\\nplease\"\n  说{0} 說{0} ja={0}"}});
  EXPECT_THAT(Printed(compiled.problems), IsEmpty());
  // The first two lines are not compared. The \n inside the text stays a backslash and a letter,
  // so each key keeps to one line and splitting at line ends works. Quotes are doubled, and a text
  // with quotes or commas is enclosed in quotes.
  EXPECT_THAT(Split(compiled.csv, '\n'),
              ElementsAre(testing::_, testing::_, "yes,是,係,Yes,Yes,예",
                          R"(ask,说{0},說{0},"Say ""{0}"",\nplease",{0},"Say ""{0}"",\nplease")"));
}

TEST(TextCompiler, NamesTheFileAndKeyOfEachMistake) {
  // For "slots" the three texts use {0}, {1} and {0}, so one differs. Keys are shared by all
  // files: the second "ok" is reported where it is repeated and points back to the first.
  const CompiledTexts compiled =
      CompileTexts({{"a.text", "ok a b c\nshort a b\nslots {0} {1} {0}\nblank a \"\" c"}, {"b.text", "ok a b c"}});
  EXPECT_THAT(
      Printed(compiled.problems),
      ElementsAre("a.text:2: short: expected the English, simplified and traditional Chinese texts, each in quotes",
                  "a.text:3: slots: the translations differ in their placeholders",
                  "a.text:4: blank: a translation is empty", "b.text:1: ok: already defined at a.text:1"));
}

}  // namespace
}  // namespace emberwick::content
