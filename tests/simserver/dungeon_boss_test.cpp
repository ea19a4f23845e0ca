/*
 * Checks three parts of the boss dungeon: which boss a day belongs to, how a run turns hits into
 * levels, rewards and a score, and how a board ranks the scores of a period beside rivals from the
 * tables. Runs and periods work on the shared small content, whose three levels end at 600 damage
 * in total. The board is given a file, and a second board on that file shows what was kept.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/files.h"
#include "simserver/dungeons/boss_period.h"
#include "simserver/dungeons/boss_rank_board.h"
#include "simserver/dungeons/boss_run.h"
#include "simserver/small_content.h"

namespace emberwick::simserver::dungeons {
namespace {

const config::Tables& Tables() { return small::Content().Tables; }

TEST(BossPeriod, EachBossLastsItsDaysAndTheChainRepeats) {
  struct Case {
    int32_t day;
    int32_t boss;
    int32_t firstDay;
    int32_t endDay;
  };
  // Boss A has two days and boss B one, and endDay is the first day after the period. Day 19,723
  // leaves 1 when divided by 3, so it is the second day of A's turn, which began on 19,722.
  for (const Case& c : {Case{0, small::kBossA, 0, 2},
                        {1, small::kBossA, 0, 2},
                        {2, small::kBossB, 2, 3},
                        {3, small::kBossA, 3, 5},
                        {19'723, small::kBossA, 19'722, 19'724},  // The cycle of three days, far on.
                        {19'724, small::kBossB, 19'724, 19'725}}) {
    const BossPeriod period = BossOn(Tables(), c.day);
    ASSERT_NE(period.boss, nullptr) << c.day;
    EXPECT_EQ(period.boss->Id, c.boss) << c.day;
    EXPECT_EQ(period.firstDay, c.firstDay) << c.day;
    EXPECT_EQ(period.endDay, c.endDay) << c.day;
  }
}

TEST(BossPeriod, EndsAtLocalMidnightOfItsEndDay) {
  const BossPeriod period{.boss = nullptr, .firstDay = 0, .endDay = 2};
  // Days are local, so the offset comes off: 172,800 - 28,800 seconds is 16:00 UTC on day 1.
  EXPECT_EQ(PeriodEndMs(period, 8 * 3600), (2 * 86'400 - 8 * 3600) * int64_t{1000});
  EXPECT_EQ(PeriodEndMs({.boss = nullptr, .firstDay = 5, .endDay = INT32_MAX}, 0), 0);
}

TEST(BossRun, PassesOneLevelAHitAndPaysTheLevelBeforeTheOneReached) {
  struct Case {
    std::vector<int64_t> hits;
    int32_t level;
    bool passedLast;
    int32_t gems;  // The final rewards, 0 for none.
  };
  // Thresholds are running totals, and a hit is checked against one level only, so 400 passes
  // level 1 alone and a hit of 0 then passes level 2. Passing level 3 leaves the level at 3, and
  // the flag tells that its reward is due as well.
  for (const Case& c : {Case{{}, 1, false, 0},
                        {{99}, 1, false, 0},
                        {{100}, 2, false, 1},
                        // One hit through two thresholds moves one level; the next, of 0 too, moves the next.
                        {{400}, 2, false, 1},
                        {{400, 0}, 3, false, 2},
                        {{400, 0, 200}, 3, true, 3}}) {
    BossRun run(Tables());
    int32_t level = 1;
    for (const int64_t hit : c.hits) {
      EXPECT_TRUE(run.Hit(level, hit));
      level = run.Level();
    }
    EXPECT_EQ(run.Level(), c.level);
    EXPECT_EQ(run.PassedLastLevel(), c.passedLast);
    const auto rewards = run.FinalRewards();
    if (c.gems == 0) {
      EXPECT_TRUE(rewards.empty());
    } else {
      ASSERT_EQ(rewards.size(), 1u);
      EXPECT_EQ(rewards[0].Id, small::kGems);
      EXPECT_EQ(rewards[0].Num, c.gems);
    }
  }
}

TEST(BossRun, RefusesHitsThatTheRunCannotHaveMade) {
  BossRun run(Tables());
  EXPECT_FALSE(run.Hit(2, 10)) << "another level";
  EXPECT_FALSE(run.Hit(1, -1));
  // A single hit may be as large as the whole 600, but 601 is refused.
  EXPECT_FALSE(run.Hit(1, run.MostDamage() + 1)) << "more than the whole run";
  EXPECT_EQ(run.TotalDamage(), 0);
  for (const int64_t hit : {100, 200, 300}) ASSERT_TRUE(run.Hit(run.Level(), hit));
  ASSERT_TRUE(run.PassedLastLevel());
  EXPECT_FALSE(run.Hit(run.Level(), 5)) << "after the last level";
  EXPECT_EQ(run.TotalDamage(), 600);
}

// A forged report hits each level with all that the levels can take: the run still scores no more than that.
TEST(BossRun, CountsNoMoreThanItsLevelsCanTake) {
  BossRun run(Tables());
  ASSERT_EQ(run.MostDamage(), 600) << "the last level's total";
  // Each hit is within the bound for one hit, but three of 600 add up to 1800; the total is held
  // at 600.
  for (int32_t level = 1; level <= 3; ++level) ASSERT_TRUE(run.Hit(level, run.MostDamage())) << level;
  EXPECT_TRUE(run.PassedLastLevel());
  EXPECT_EQ(run.TotalDamage(), 600);

  BossRun honest(Tables());
  // 99 + 250 + 240 is 589, 11 short of the end, so the next hit of 100 adds only 11.
  for (const int64_t hit : {99, 250, 240}) ASSERT_TRUE(honest.Hit(honest.Level(), hit));
  EXPECT_EQ(honest.TotalDamage(), 589) << "short of the last total, every hit counts whole";
  ASSERT_TRUE(honest.Hit(honest.Level(), 100));
  EXPECT_EQ(honest.TotalDamage(), 600) << "the blow that ends the fight counts up to its end";
}

TEST(BossRankBoard, KeepsEachRolesBestOfThePeriodBesideTheRivals) {
  // Declared before the boards, so that it is destroyed after them.
  files::TemporaryFolder folder;
  const auto file = folder.Path() / "boss_rank.json";
  {
    BossRankBoard board(file);
    board.Offer(7, "Ann", 3, 120);
    board.Offer(7, "Ann", 3, 80);  // Not better.
    board.Offer(8, "Bo", 3, 700);
    board.Offer(9, "Cy", 0, 900);  // Of an earlier period.
    board.Offer(10, "Di", 3, 0);
    EXPECT_EQ(board.PointOf(7, 3), 120);
    EXPECT_EQ(board.PointOf(9, 3), 0);
  }
  BossRankBoard again(file);  // As after a restart.
  // Rook and Wren come from the tables. Cy is left out for the period and Di for having no points.
  const auto rows = again.Rank(Tables(), 3);
  std::vector<std::pair<std::string, int64_t>> seen;
  for (const BossRankRow& row : rows) seen.emplace_back(row.roleName, row.point);
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, int64_t>>{{"Bo", 700}, {"Rook", 500}, {"Ann", 120}, {"Wren", 50}}));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, static_cast<int32_t>(i + 1));

  again.Offer(7, "Ann", 4, 10);  // A new period starts the role afresh.
  EXPECT_EQ(again.PointOf(7, 4), 10);
  // Only the newest period of a role is kept, so the 120 is gone.
  EXPECT_EQ(again.PointOf(7, 3), 0);
}

TEST(BossRankBoard, AFileThatDoesNotParseIsReportedAndKept) {
  files::TemporaryFolder folder;
  const auto file = folder.Path() / "boss_rank.json";
  files::Write(file, "{not json");
  BossRankBoard board(file);
  // The constructor does not throw; the error comes when a score is asked for.
  EXPECT_THROW(board.PointOf(7, 0), std::runtime_error);
  // Left unchanged, the damaged file can still be mended by hand.
  EXPECT_EQ(files::Read(file), "{not json");
}

}  // namespace
}  // namespace emberwick::simserver::dungeons
