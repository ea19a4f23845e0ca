// The boss dungeon against the real local server and content: the rank's reward tiers, and a run's damage levels,
// one a blow, its single end and what it pays.
#include "battle/level/scene_fight_manager.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "features/role_in_play.h"

namespace emberwick::dungeons {
namespace {

using battle::SceneFightManager;

DailyCopyMapManager& Hub() { return DailyCopyMapManager::Instance(); }
DailyCopyMapBossManager& Boss() { return Hub().BossManager(); }

class DungeonBossTest : public RoleInPlay {
 protected:
  // Enters the boss dungeon and makes the ten picks, after which the fight is on.
  void EnterFight() {
    Start();
    Settle();
    Hub().RequestBossData();
    Settle();
    ASSERT_NE(Boss().CurBossData(), nullptr);
    Hub().RequestBossEnter();
    ASSERT_TRUE(run.StepUntil([] { return SceneFightManager::Instance().Mode() != nullptr; }, 30));
    run.StepSeconds(1);
    SceneFightManager::Instance().ReadyToGo();
    EXPECT_FALSE(SceneFightManager::Instance().IsFighting()) << "the picks come first";
    for (int pick = 0; pick < DailyCopyMapBossManager::kHeroPicks; ++pick) {
      EXPECT_EQ(Boss().TotalSelectHeroCount, DailyCopyMapBossManager::kHeroPicks - pick);
      Boss().OnSelectHero();
    }
    ASSERT_TRUE(SceneFightManager::Instance().IsFighting());
  }
};

TEST_F(DungeonBossTest, EachRankFallsInItsTierAndRankZeroInNone) {
  Start();
  const struct {
    int32_t rank;
    int32_t tier;  // 0 for none.
    std::string box;
  } cases[] = {{0, 0, ""},
               {1, 1, "RankAtlas_BoxGold"},
               {3, 3, "RankAtlas_BoxGold"},
               {4, 4, "RankAtlas_BoxSilver"},
               {10, 4, "RankAtlas_BoxSilver"},
               {11, 5, "RankAtlas_BoxBronze"},
               {1000, 6, "RankAtlas_BoxWood"},
               {1001, 0, ""}};
  for (const auto& c : cases) {
    const auto* row = Boss().GetRankInfoCfg(c.rank);
    EXPECT_EQ(row ? row->Id : 0, c.tier) << c.rank;
    EXPECT_EQ(Boss().GetRankIcon(c.rank), c.box) << c.rank;
    EXPECT_EQ(Boss().GetRewards(c.rank).empty(), c.tier == 0) << c.rank;
  }
}

// Levels 1 to 6 are passed at 15000, 40000, 80000, 140000, 220000 and 320000 damage; level 2's bar is 25000 long.
TEST_F(DungeonBossTest, ABlowMovesOneLevelAtMostAndTheExcessIsNotCarried) {
  EnterFight();
  const struct {
    std::vector<int64_t> hits;
    int32_t level;
    int64_t current;
    int64_t max;
  } cases[] = {{{}, 1, 0, 15000},
               {{10000}, 1, 10000, 15000},
               {{15000}, 2, 0, 25000},
               // Past levels 1 and 2 at once: level 2 only, and the next blow of any size, 0 too, moves to 3.
               {{50000}, 2, 0, 25000},
               {{50000, 0}, 3, 0, 40000},
               {{50000, 0, 100}, 3, 100, 40000}};
  for (const auto& c : cases) {
    Boss().InitBattle();
    for (const int64_t hit : c.hits) Boss().OnMonsterDamage(hit, Vec3(0));
    EXPECT_EQ(Boss().BattleLevel, c.level) << c.hits.size();
    EXPECT_EQ(Boss().CurrentDamage, c.current) << c.hits.size();
    EXPECT_EQ(Boss().MaxDamage, c.max) << c.hits.size();
  }
}

TEST_F(DungeonBossTest, ARunEndsOnceAtItsLastLevelAndPaysThatLevel) {
  EnterFight();
  for (const int64_t hit : {15000, 25000, 40000, 60000, 80000}) Boss().OnMonsterDamage(hit, Vec3(0));
  EXPECT_EQ(Boss().BattleLevel, 6);
  EXPECT_EQ(Boss().EndRewards().front().Number(), 3600) << "level 5's gold";
  Boss().OnMonsterDamage(100000, Vec3(0));
  EXPECT_TRUE(Boss().IsRunOver());
  EXPECT_FALSE(SceneFightManager::Instance().IsFighting());
  // Blows still in flight neither count nor end it again.
  Boss().OnMonsterDamage(500, Vec3(0));
  EXPECT_EQ(Boss().TotalDamage, 320000);
  EXPECT_EQ(Boss().EndRewards().front().Number(), 4800) << "the last level's gold";
  Settle();
  EXPECT_EQ(run.Server().ReceivedCount("C2S_DailyCopyMapBossDamage"), 6);
  EXPECT_EQ(run.Server().ReceivedCount("C2S_BattleEnd_Test"), 1);
  EXPECT_TRUE(SceneFightManager::Instance().BattleResult());
}

}  // namespace
}  // namespace emberwick::dungeons
