// What the content compiler refuses in the daily boss: too few damage levels, a first drop that is not both an item and
// a drop, a boss that falls before the last level or is no boss, and a rank without reward tiers.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/tables/table_compiler.h"

namespace emberwick::content {
namespace {

using testing::ElementsAreArray;

TEST(BossRules, RefuseWhatTheBossRunCannotPlay) {
  // Row 1 carries 10 damage and the last row 50, the figure that the boss's health is measured
  // against. The defaults line gives each row its stage damage and first drop.
  const std::string levels =
      "defaults StageDamage=10 ShowRewards=7,1\n1 Damage=10\n2 Damage=20\n3 Damage=30\n"
      "4 Damage=40\n5 Damage=50";
  const std::string boss = "1 NextId=1 MonsterId=3 DuringDay=1 SkillCfg=a,b,c,d";
  // Health of 100 lies above the last level's 50, and MonsterType 3 is what the rules accept as a
  // boss.
  const std::string monster = "3 MonsterType=3 BaseHp=100";
  const std::string tiers = "1 RankMin=1 RankMax=3";
  // The first case is valid throughout. Each later one changes a single table, so its one expected
  // problem can come from nothing else. Health of exactly 50 is refused too: it must exceed the
  // last level's damage.
  const struct {
    std::string levels, boss, monsters, tiers;
    std::vector<std::string> problems;
  } cases[] = {
      {levels, boss, monster, tiers, {}},
      {"1 Damage=10 StageDamage=10 ShowRewards=7,1",
       boss,
       monster,
       tiers,
       {"daily_copy_map_boss_base.rows:1: row 1, Id: a boss needs at least 5 damage levels"}},
      {"defaults StageDamage=10 ShowRewards=7,1\n1 Damage=10 ShowRewards=8,1\n2 Damage=20\n3 Damage=30\n"
       "4 Damage=40\n5 Damage=50",
       boss,
       monster,
       tiers,
       {"daily_copy_map_boss_level.rows:2: row 1, ShowRewards: TbDropBase has no row 8"}},
      {levels,
       boss,
       "3 MonsterType=3 BaseHp=50",
       tiers,
       {"daily_copy_map_boss_base.rows:1: row 1, MonsterId: falls before the last level's 50 damage"}},
      {levels,
       boss,
       "3 MonsterType=1 BaseHp=100",
       tiers,
       {"daily_copy_map_boss_base.rows:1: row 1, MonsterId: is not a boss"}},
      {levels, boss, monster, "", {"daily_copy_map_boss_base.rows:1: row 1, Id: the damage rank has no reward tiers"}},
  };
  for (const auto& each : cases) {
    // Item 8 exists but drop 8 does not, so a first reward of 8,1 passes as an item and fails as a
    // drop.
    const CompiledTables compiled = CompileTables({{"item_base.rows", "7\n8"},
                                                   {"drop_base.rows", "7"},
                                                   {"monster_base.rows", each.monsters},
                                                   {"daily_copy_map_boss_level.rows", each.levels},
                                                   {"daily_copy_map_boss_base.rows", each.boss},
                                                   {"daily_copy_map_boss_rank.rows", each.tiers}});
    std::vector<std::string> problems;
    for (const Finding& found : compiled.problems) {
      problems.push_back(fmt::format("{}:{}: {}", found.path, found.line, found.text));
    }
    // The comparison covers the whole list in order, so the valid case with its empty list fails
    // on any problem, and the others fail on any extra one.
    EXPECT_THAT(problems, ElementsAreArray(each.problems)) << each.levels << " / " << each.boss;
  }
}

}  // namespace
}  // namespace emberwick::content
