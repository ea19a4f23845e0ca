// The seven-day event as the client keeps it: its day numbers, the order of a day's tasks, the bar over the boxes,
// and the red dots of tasks and boxes.
#include "config/configure_manager.h"
#include "features/seven_day/seven_day_mgr.h"
#include "game/red_dots/red_dot_manager.h"
#include "support/game_tables_test.h"

namespace emberwick::seven_day {
namespace {

using framework::ClientTimeInfo;
using std::chrono::hours;
using std::chrono::milliseconds;

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;

// The manager is a singleton, so each test sets it up in the constructor and disposes of it in the
// destructor, to start apart from the one before.
class SevenDayTest : public GameTablesTest {
 protected:
  SevenDayTest() { manager.Init(); }
  ~SevenDayTest() override { manager.Dispose(); }

  static int64_t Now() { return ClientTimeInfo::Instance().ServerNow(); }

  // The event's first day began `since` ago.
  void BeganAgo(int64_t since) {
    // Works from the start: tasks end CfgMaxDay days after it and claims one day later. With 7
    // days and a start an hour ago, 6 days 23 hours are left for tasks and 7 days 23 hours for
    // claims.
    manager.SetEndTime(Now() - since + manager.CfgMaxDay() * kDay);
    manager.SetGetRewardEndTime(Now() - since + (manager.CfgMaxDay() + 1) * kDay);
  }

  SevenDayInfoPtr Task(int32_t cfgId, int32_t progress, int32_t status = 1) const {
    auto task = std::make_shared<SevenDayInfo>();
    task->Init(Tables().TbSevenDayBase().GetOrDefault(cfgId));
    task->SetProgress(progress);
    task->Status = status;
    return task;
  }

  static int32_t Dot(const std::string& path) { return game::RedDotManager::Instance().GetValue(path); }

  SevenDayMgr& manager = SevenDayMgr::Instance();
};

TEST_F(SevenDayTest, TheDayCountsWholeDaysFromTheStartOfDayOneAndTheZoneCancelsOut) {
  ASSERT_EQ(manager.CfgMaxDay(), 7);
  // Day is the whole days since the start plus one: -25 hours truncates to -1 and gives 0, -1 hour
  // truncates to 0 and gives 1. kDay - 1 is a millisecond short of day 2, so the clock must not
  // move between BeganAgo and Day.
  struct Case {
    int64_t since;
    int32_t day;
  };
  // An hour before the start the span truncates to no whole day; the end of the tasks is day 8.
  const Case cases[] = {{-25 * kHour, 0}, {-kHour, 1},   {0, 1},        {kDay - 1, 1},
                        {kDay, 2},        {6 * kDay, 7}, {7 * kDay, 8}, {9 * kDay, 10}};
  for (const int zone : {0, 8, -5}) {
    ClientTimeInfo::Instance().SetTimeZone(zone);
    for (const Case& c : cases) {
      BeganAgo(c.since);
      EXPECT_EQ(manager.Day(), c.day) << c.since / kHour << "h in zone " << zone;
    }
  }
  BeganAgo(7 * kDay + kHour);
  EXPECT_FALSE(manager.IsTaskOpen());
  EXPECT_TRUE(manager.IsCanGetReward()) << "claims stay open a day longer";
  // In seconds, unlike the times set above. The tasks ended an hour ago, and the time left goes
  // negative instead of stopping at 0.
  EXPECT_EQ(manager.TaskLeftTime(), -3600);
  EXPECT_EQ(manager.TimeLeft(), 23 * 3600);
}

TEST_F(SevenDayTest, ADaysTasksSortByStatusThenTheMetOnesThenTheirIds) {
  // 1001 needs one login day, 1002 one win, 1003 three hero level-ups.
  const SevenDayInfoList tasks = {Task(1003, 3, 2), Task(1003, 0), Task(1002, 0), Task(1001, 1), Task(1002, 1, 2)};
  SevenDayInfoList sorted = tasks;
  std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return SevenDayTaskBefore(*a, *b); });
  // Compares pointers, so the two records of 1002 and of 1003 are told apart: first 1001, met,
  // then 1002 and 1003, unmet, then the two of status 2 by id.
  EXPECT_EQ(sorted, (SevenDayInfoList{tasks[3], tasks[2], tasks[1], tasks[4], tasks[0]}));
}

TEST_F(SevenDayTest, TheBarGivesEachBoxAnEqualShareAndFillsTheRungBeingClimbed) {
  // Boxes at 20, 80, 160, 260 and 400 points, a fifth of the bar each.
  struct Case {
    int32_t points;
    float fill;
  };
  // Within a rung the fill grows evenly: 50 points are 30 of the 60 between 20 and 80, so 0.2 +
  // 0.2 * 30 / 60 = 0.3. Past the last box it stays at 1.
  const Case cases[] = {{0, 0}, {10, 0.1f}, {20, 0.2f}, {50, 0.3f}, {120, 0.5f}, {399, 0.99857f}, {400, 1}, {900, 1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(LadderFill(manager.GetPointRewardInfos(), c.points), c.fill, 1e-4) << c.points;
  }
  EXPECT_EQ(LadderFill({}, 50), 0);
  EXPECT_FLOAT_EQ(manager.GetProgressPercent(), 0);
}

TEST_F(SevenDayTest, ATasksDotWaitsForItsDayAndIsNotRedoneWhenTheDayTurns) {
  BeganAgo(kHour);
  manager.AddSevenDayInfo(Task(2001, 2));
  const std::string path = manager.RedDotDayItemDataDic.at(2001);
  EXPECT_EQ(Dot(path), 0) << "met, but on day 1";
  BeganAgo(kDay + kHour);
  // The new day alone does not change the dot; it is worked out again when progress is pushed,
  // even with the same value 2.
  EXPECT_EQ(Dot(path), 0);
  manager.UpdateInfoProcess(2001, 2);
  EXPECT_EQ(Dot(path), 1);
  manager.SetInfoStatus(2001, kCompleted);
  EXPECT_EQ(Dot(path), 0);
}

TEST_F(SevenDayTest, ASecondDataPushUpdatesTheTasksItHoldsInPlace) {
  BeganAgo(kHour);
  manager.AddSevenDayInfo(Task(1002, 0));
  const SevenDayInfoPtr held = manager.GetInfo(1002);
  manager.AddSevenDayInfo(Task(1002, 1));
  EXPECT_EQ(manager.GetInfoByDay(1).size(), 1u);
  EXPECT_EQ(manager.Infos().size(), 1u);
  // The same record is kept and refilled, so whoever holds the pointer sees the new progress.
  EXPECT_EQ(manager.GetInfo(1002), held);
  EXPECT_TRUE(held->IsCondition());
  manager.OnLogout();
  EXPECT_EQ(manager.GetInfo(1002), nullptr);
  EXPECT_EQ(manager.GetInfoByDay(1).size(), 0u);
}

TEST_F(SevenDayTest, ABoxIsClaimableOnItsPointsWhileClaimsAreOpen) {
  BeganAgo(kHour);
  // As the calls below show, 5 means too few points, 0 claimable, 3 no such box and 4 already
  // claimed.
  EXPECT_EQ(manager.IsCanGetAchievementReward(1), 5);
  manager.SetPoint(20);
  EXPECT_EQ(manager.IsCanGetAchievementReward(1), 0);
  EXPECT_EQ(Dot(manager.RedDotDayPointRewardDataDic.at(1)), 1);
  EXPECT_EQ(manager.IsCanGetAchievementReward(99), 3);
  manager.SetRewardStatus(1, kCompleted);
  EXPECT_EQ(manager.IsCanGetAchievementReward(1), 4);
  EXPECT_EQ(Dot(manager.RedDotDayPointRewardDataDic.at(1)), 0);
  BeganAgo(8 * kDay);
  // Claims end exactly now, which already counts as closed. Box 2 needs 80 points and the role has
  // 20, yet the answer is 1 and not 5, so closing is judged before points.
  EXPECT_EQ(manager.IsCanGetAchievementReward(2), 1);
  EXPECT_FLOAT_EQ(manager.GetProgressPercent(), 20.f / 400);
}

}  // namespace
}  // namespace emberwick::seven_day
