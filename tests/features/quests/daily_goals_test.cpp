// The client's goal sets: what the pushes change, the red dots, the chests, the list's order and the points bar.
#include "protocol/live/daily_goals.h"
#include "features/quests/goals/daily_goal_manager.h"
#include "features/quests/goals/ui/ui_daily_goal_panel_view.h"
#include "framework/core/events/event_controller.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "support/game_tables_test.h"

namespace emberwick::quests {
namespace {

using testing::ElementsAre;

// Goals 101 (log in once) to 105 and 201 to 204; chests 1001 to 1005 at 20 to 100 daily points.
class DailyGoalsTest : public GameTablesTest {
 protected:
  void Start() {
    DailyGoalManager::Instance().Init();
    RegisterDailyGoalPushHandlers(handlers);
    framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::DailyGoalDataInit,
                                                        {this, [this] { ++inits; }});
  }

  // An all-data push with one entry of daily goals: each (id, count, status), or no list at all.
  void AllData(std::optional<std::vector<std::array<int32_t, 3>>> goals, int32_t point = 0, int64_t endTime = 0) {
    live::S2C_DailyGoalAllData push;
    live::S2C_DailyGoalData& entry = *push.add_goallist();
    entry.set_dailygoaltype(kDailyGoalDay);
    entry.set_point(point);
    entry.set_endtime(endTime);
    for (const auto& [id, count, status] : goals.value_or(std::vector<std::array<int32_t, 3>>{})) {
      live::S2C_DailyGoalInfo& info = *entry.add_goalinfo();
      info.set_cfgid(id);
      info.set_count(count);
      info.set_status(status);
    }
    handlers.Dispatch(push);
  }

  DailyGoalInfo& Goal(int32_t id) const { return *Day().GetInfo(id); }
  DailyGoalObject& Day() const { return *DailyGoalManager::Instance().GetObject(kDailyGoalDay); }
  static int32_t Dot(const std::string& path) { return game::RedDotManager::Instance().GetValue(path); }
  static int32_t GoalDot(int32_t id) { return Dot(DailyGoalManager::GoalRedDot(kDailyGoalDay, id)); }

  game::PushHandlers handlers;
  int inits = 0;
};

TEST_F(DailyGoalsTest, AllDataPushesSetWhatTheyListAndResetWhatTheyLeaveOut) {
  // A goal of the second kind that needs nothing is met as soon as a reset feeds it 0.
  EditRow<config::TbDailyGoalBase>(105, [](auto& row) { row.ParamsList = {0}; });
  Start();
  handlers.Dispatch(live::S2C_DailyGoalAllData());
  EXPECT_EQ(inits, 0) << "no list, no change";

  AllData(std::vector<std::array<int32_t, 3>>{{101, 1, 0}, {102, 2, 0}});
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(Goal(101).IsCondition());
  EXPECT_EQ(GoalDot(101), 1);
  EXPECT_EQ(Goal(102).Progress, 2);
  EXPECT_EQ(GoalDot(102), 0);

  // A partial list leaves the rest; a lower count does not unmeet a goal; a taken one has no dot.
  AllData(std::vector<std::array<int32_t, 3>>{{101, 0, 2}, {999, 5, 0}});
  EXPECT_TRUE(Goal(101).IsCondition());
  EXPECT_EQ(GoalDot(101), 0);
  EXPECT_EQ(Goal(102).Progress, 2);

  // No list: every goal of the set begins again, and only the goal that needs nothing is met.
  AllData(std::nullopt);
  EXPECT_FALSE(Goal(101).IsCondition());
  EXPECT_EQ(Goal(101).Status, 0);
  EXPECT_EQ(Goal(102).Progress, 0);
  EXPECT_TRUE(Goal(105).IsCondition());
  EXPECT_EQ(GoalDot(105), 1);
  EXPECT_EQ(DailyGoalManager::Instance().GetDayCanGetRewardCount(), 1);
}

TEST_F(DailyGoalsTest, ChestsOpenAtTheirPointsOnce) {
  Start();
  AllData(std::nullopt, 40);
  DailyGoalManager& goals = DailyGoalManager::Instance();
  EXPECT_EQ(goals.GetCanGetAchievementRewardCount(kDailyGoalDay), 2);
  EXPECT_EQ(Dot(DailyGoalManager::RewardRedDot(kDailyGoalDay, 1002)), 1);
  EXPECT_EQ(Dot(DailyGoalManager::RewardRedDot(kDailyGoalDay, 1003)), 0);

  live::S2C_DailyGoalAchievementProgressUpdate taken;
  taken.set_type(kDailyGoalDay);
  taken.set_cfgid(1001);
  taken.set_status(2);
  handlers.Dispatch(taken);
  EXPECT_EQ(Dot(DailyGoalManager::RewardRedDot(kDailyGoalDay, 1001)), 0);

  const struct {
    int32_t type;
    int32_t id;
    int32_t answer;
  } cases[] = {{3, 1001, 1},
               {kDailyGoalDay, 999, 3},
               {kDailyGoalDay, 1001, 4},
               {kDailyGoalDay, 1003, 5},
               {kDailyGoalDay, 1002, 0}};
  for (const auto& c : cases) EXPECT_EQ(goals.IsCanGetAchievementReward(c.type, c.id), c.answer) << c.id;

  // More points light the next chest.
  live::S2C_DailyGoalPoint point;
  point.set_type(kDailyGoalDay);
  point.set_point(60);
  handlers.Dispatch(point);
  EXPECT_EQ(Dot(DailyGoalManager::RewardRedDot(kDailyGoalDay, 1003)), 1);
  EXPECT_TRUE(goals.IsHaveAchievementReward(kDailyGoalDay));
  EXPECT_FALSE(goals.IsHaveAchievementReward(kDailyGoalWeek));
}

TEST_F(DailyGoalsTest, TheListPutsStatusFirstThenWhatIsMetThenIds) {
  Start();
  // (id, count, status): 101 needs 1 login, 102 3 wins, 103 30 kills.
  AllData(std::vector<std::array<int32_t, 3>>{{101, 1, 2}, {102, 3, 0}, {103, 0, 0}, {104, 0, 0}, {105, 1, 0}});
  std::vector<DailyGoalInfoPtr> list = Day().GetInfos();
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return UIDailyGoalPanelView::SortData(*a, *b); });
  std::vector<int32_t> ids;
  for (const auto& goal : list) ids.push_back(goal->CfgId());
  EXPECT_THAT(ids, ElementsAre(102, 105, 103, 104, 101));
}

TEST_F(DailyGoalsTest, TheBarFillsOneSegmentAChest) {
  Start();
  const auto rewards = Day().GetRewardList();  // Needs 20, 40, 60, 80 and 100.
  const struct {
    int32_t point;
    float bar;
  } cases[] = {{0, 0}, {10, 0.1f}, {20, 0.2f}, {30, 0.3f}, {99, 0.99f}, {100, 1}, {150, 1}};
  for (const auto& c : cases) EXPECT_NEAR(UIDailyGoalPanelView::BarValue(rewards, c.point), c.bar, 1e-5) << c.point;
  EXPECT_EQ(UIDailyGoalPanelView::BarValue({}, 50), 0);
  // Without the chest after a reached one, the bar stops at the segment's start.
  EXPECT_NEAR(UIDailyGoalPanelView::BarValue({rewards[0], rewards[2]}, 30), 0.5f, 1e-5);
}

TEST_F(DailyGoalsTest, AnEndedPeriodShowsNoTimeAndLogoutKeepsOnlyTheSets) {
  Start();
  const int64_t now = framework::ClientTimeInfo::Instance().ServerNow();
  AllData(std::vector<std::array<int32_t, 3>>{{101, 1, 0}}, 30, now + 999);
  EXPECT_EQ(Day().TimeLeft(), 0);
  AllData(std::nullopt, 30, now + 90'500);
  EXPECT_EQ(Day().TimeLeft(), 90);

  DailyGoalManager::Instance().ClearData();
  EXPECT_EQ(Day().Point, 0);
  EXPECT_EQ(Day().TimeLeft(), 0);
  EXPECT_EQ(Day().MaxPoint, 100) << "from config, for the next role";
  EXPECT_EQ(Day().GetInfos().size(), 5u);
}

}  // namespace
}  // namespace emberwick::quests
