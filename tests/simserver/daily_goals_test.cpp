/*
 * Checks daily and weekly goals: where a period ends, how counted events lead to claims and
 * points, and what a turn of the day or week clears. Progress runs one way, from an event through
 * Count into the goals, from a claimed goal into a set's points, and from points to chests. Turn
 * is what starts a new period, so the tests step the clock and then call it. The state lives with
 * the role and must survive a reload.
 */
#include "simserver/daily_goals/daily_goals.h"
#include "protocol/live/error_code.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using live::ErrorCode;
namespace goals = daily_goals;

constexpr int64_t kHour = 3600;

// Gives local time in clock ticks, as PeriodEnd takes it: 12:00 UTC with an offset of 28,800
// seconds becomes the ticks of 20:00. The ends expected in the cases are in UTC again.
int64_t Ticks(int64_t utcMilliseconds, int offsetSeconds) {
  return Clock::kUnixEpochTicks + (utcMilliseconds + offsetSeconds * int64_t{1000}) * Clock::kTicksPerMillisecond;
}

TEST(DailyGoalPeriods, EndAtLocalMidnightAndWeeksOnMonday) {
  constexpr int64_t kMondayNoon = 1'767'614'400'000;  // 12:00 UTC, Monday 5 January 2026.
  constexpr int64_t kHourMs = kHour * 1000;
  // The last case needs division that rounds down: a second before 1970 belongs to day -1, while
  // rounding towards zero would put it in day 0 and end it a day late.
  const struct {
    int32_t type;
    int64_t utc;
    int offset;
    int64_t end;
  } cases[] = {
      {goals::kDaily, kMondayNoon, 0, kMondayNoon + 12 * kHourMs},
      {goals::kWeekly, kMondayNoon, 0, kMondayNoon + (7 * 24 - 12) * kHourMs},
      // Local time runs 8 hours ahead: Monday 20:00 there.
      {goals::kDaily, kMondayNoon, 8 * 3600, kMondayNoon + 4 * kHourMs},
      // 23:59:59 on Sunday ends its week a second later; midnight itself begins one.
      {goals::kWeekly, kMondayNoon - 12 * kHourMs - 1000, 0, kMondayNoon - 12 * kHourMs},
      {goals::kWeekly, kMondayNoon - 12 * kHourMs, 0, kMondayNoon + (7 * 24 - 12) * kHourMs},
      // Local time 5 hours behind: still Sunday 19:00 there.
      {goals::kWeekly, kMondayNoon - 12 * kHourMs, -5 * 3600, kMondayNoon - 7 * kHourMs},
      // Before 1970 the days still begin at midnight.
      {goals::kDaily, -1000, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(goals::PeriodEnd(c.type, Ticks(c.utc, c.offset), c.offset), c.end)
        << "type " << c.type << " at " << c.utc << " offset " << c.offset;
  }
}

class DailyGoalsTest : public RulesTest {
 protected:
  // Takes the first turn at once, so that a later Turn reports only periods that have ended since.
  DailyGoalsTest() { goals::Turn(player); }

  DBDailyGoalSet& Set(int32_t type) { return *goals::Set(player, type); }
  // Gives -1 for a goal that is not in the set, to keep it apart from one counted 0 times.
  int32_t Count(int32_t type, int32_t cfgId) {
    for (const auto& goal : Set(type).Goals) {
      if (goal.CfgId == cfgId) return goal.Count;
    }
    return -1;
  }
  void Kill(int times) {
    for (int i = 0; i < times; ++i) goals::Count(player, progress::MonsterKilled{kRat, 1});
  }
  int32_t Finish(int32_t type, int32_t cfgId) { return goals::Finish(player, type, cfgId, paid); }
  int32_t Open(int32_t type, int32_t cfgId) { return goals::TakePointReward(player, type, cfgId, paid); }

  std::vector<config::CfgNeedItem> paid;
};

TEST_F(DailyGoalsTest, CountsClaimsAndPaysPointsToTheirSets) {
  EXPECT_EQ(Finish(goals::kDaily, kDailyKills), ErrorCode::ERR_DailyGoal_TargetNotComplated);
  Kill(3);
  // The same kill events feed both sets, so three kills show in each.
  EXPECT_EQ(Count(goals::kDaily, kDailyKills), 3);
  EXPECT_EQ(Count(goals::kWeekly, kWeeklyKills), 3);

  const int64_t gold = player.GetItemNumber(kGold);
  ASSERT_EQ(Finish(goals::kDaily, kDailyKills), ErrorCode::ERR_Success);
  EXPECT_EQ(Set(goals::kDaily).Point, 20);
  EXPECT_EQ(player.GetItemNumber(kGold), gold + 5);
  EXPECT_EQ(player.GetItemNumber(kDailyPoints), 0) << "points belong to the set, not the bag";
  // The 5 gold and the 20 points are both listed as paid, though only the gold reached the bag.
  EXPECT_EQ(paid.size(), 2u);
  EXPECT_EQ(Finish(goals::kDaily, kDailyKills), ErrorCode::ERR_DailyGoal_TargetAlreadyFinish);
  // A claimed goal counts no further.
  Kill(1);
  EXPECT_EQ(Count(goals::kDaily, kDailyKills), 3);

  // The wrong type, and ids that no screen sends.
  EXPECT_EQ(Finish(3, kDailyKills), ErrorCode::ERR_DailyGoal_Type_Not_Exist);
  // A known id under the wrong set is refused as an invalid request; type 3, which has no set,
  // gets an error of its own.
  EXPECT_EQ(Finish(goals::kWeekly, kDailyKills), kInvalidRequest);
  EXPECT_EQ(Open(goals::kWeekly, 101), kInvalidRequest);
  EXPECT_EQ(Open(goals::kDaily, 999), kInvalidRequest);
}

TEST_F(DailyGoalsTest, AChestOpensOnceItsPointsAreThere) {
  EXPECT_EQ(Open(goals::kDaily, 101), ErrorCode::ERR_DailyGoal_GetPointReward_Not_Enough_Point);
  goals::Count(player, progress::LoginDay{1});
  ASSERT_EQ(Finish(goals::kDaily, kDailyLogin), ErrorCode::ERR_Success);
  EXPECT_EQ(Set(goals::kWeekly).Point, 10) << "a daily goal may pay weekly points";
  const int64_t gems = player.GetItemNumber(kGems);
  ASSERT_EQ(Open(goals::kDaily, 101), ErrorCode::ERR_Success);
  EXPECT_EQ(player.GetItemNumber(kGems), gems + 3);
  EXPECT_EQ(Open(goals::kDaily, 101), ErrorCode::ERR_DailyGoal_AlreadyGetPointReward);
  EXPECT_EQ(Open(goals::kDaily, 102), ErrorCode::ERR_DailyGoal_GetPointReward_Not_Enough_Point);
}

TEST_F(DailyGoalsTest, DaysTurnAtMidnightAndWeeksOnMonday) {
  Kill(3);
  ASSERT_EQ(Finish(goals::kDaily, kDailyKills), ErrorCode::ERR_Success);
  ASSERT_EQ(Open(goals::kDaily, 101), ErrorCode::ERR_Success);

  // The fixture's clock stands at 08:00 local time on Monday 1 January 2024; the day ends in 16 hours.
  clock.Step(16 * kHour - 1);
  EXPECT_TRUE(goals::Turn(player).empty());
  clock.Step(1);
  EXPECT_EQ(goals::Turn(player), std::vector<int32_t>{goals::kDaily});
  EXPECT_EQ(Set(goals::kDaily).Point, 0);
  EXPECT_TRUE(Set(goals::kDaily).ClaimedRewards.empty());
  EXPECT_EQ(Count(goals::kDaily, kDailyKills), 0);
  EXPECT_EQ(Set(goals::kDaily).Goals[0].Status, 0);
  EXPECT_EQ(Count(goals::kWeekly, kWeeklyKills), 3) << "the week goes on";
  // A midnight turns the day once only: a second call at the same moment finds nothing to do.
  EXPECT_TRUE(goals::Turn(player).empty());

  // What was counted and claimed is saved with the role.
  Kill(1);
  Reload();
  EXPECT_EQ(Count(goals::kDaily, kDailyKills), 1);

  // Six days on it is Monday again, and both turn.
  clock.Step(6 * 24 * kHour);
  // Six midnights have passed, yet the daily set is listed once, before the weekly one.
  EXPECT_EQ(goals::Turn(player), (std::vector<int32_t>{goals::kDaily, goals::kWeekly}));
  EXPECT_EQ(Count(goals::kWeekly, kWeeklyKills), 0);
}

}  // namespace
}  // namespace emberwick::simserver
