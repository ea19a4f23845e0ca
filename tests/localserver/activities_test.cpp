/*
 * Plays a client that enters an activity and reports battles to the local server, then compares
 * what the role holds. The server remembers the activity entered for the current login, and a
 * report pays only if it fits that activity and stays within its bounds. Payment is recognized by
 * the pushes that follow a report, so Report clears the old ones first and waits for the server to
 * settle.
 */
#include "engine/base/console.h"
#include "localserver/requests.h"
#include "localserver/server_fixture.h"
#include "protocol/live/events.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int32_t kActivityBattle = 2;
constexpr int32_t kScene = 900;

live::C2S_ActivityLevelEnter EnterActivity(int32_t id) {
  live::C2S_ActivityLevelEnter request;
  request.set_activityitemid(id);
  return request;
}

// A normal win report marked as an activity battle; without the mark it counts as a level and pays
// nothing.
live::C2S_BattleEnd_Test ActivityWin(int32_t points = 0, const ask::Amounts& loot = {}) {
  auto report = ask::Win(kScene, points, loot);
  report.set_battletype(kActivityBattle);
  return report;
}

class ActivitiesTest : public ServerTest {
 protected:
  // Whether the report paid anything.
  bool Report(const live::C2S_BattleEnd_Test& report) {
    ash->pushes.clear();
    ash->Send(report);
    ash->Settle();
    return !ash->pushes.empty();
  }

  std::vector<int64_t> Pay() { return {Held(kGems), Held(kGold), Held(kOre), Held(kHeroExp)}; }
};

TEST_F(ActivitiesTest, OnlyAnOpenActivityCanBeEntered) {
  Enter();
  // A refused entry must also leave nothing entered, so a win is reported after each id.
  for (const int32_t id : {kFair, kHidden, 404, 0, -1}) {
    EXPECT_EQ(ash->Call(EnterActivity(id)).error(), ErrorCode::ERR_ActivityLevelDataNotFind) << id;
    EXPECT_FALSE(Report(ActivityWin())) << "nothing was entered yet, after " << id;
  }
  EXPECT_EQ(ash->Call(EnterActivity(kFestival)).error(), 0);
  EXPECT_TRUE(Report(ActivityWin()));
}

TEST_F(ActivitiesTest, EachWinOfTheActivityEnteredPaysItsRowsAndItsBoundedReportUntilTheRoleLeaves) {
  Enter();
  ASSERT_EQ(ash->Call(EnterActivity(kFestival)).error(), 0);
  auto defeat = ActivityWin(5, {{kOre, 1}});
  // Points and loot are amounts that a win could carry, so the result alone is what turns this
  // report down.
  defeat.set_result(0);
  auto otherScene = ActivityWin();
  otherScene.set_sceneid(kScene + 1);
  auto asALevel = ActivityWin();
  asALevel.set_battletype(1);
  for (const auto& report :
       {defeat, otherScene, asALevel, ActivityWin(-1), ActivityWin(0, {{kOre, 11}}), ActivityWin(0, {{404, 1}})}) {
    EXPECT_FALSE(Report(report)) << protocol::Describe(report);
  }
  {
    const console::Capture log;
    // Two rows of the same item come to 6 + 5 = 11 ore, the amount refused above as a single row.
    EXPECT_FALSE(Report(ActivityWin(0, {{kOre, 6}, {kOre, 5}})));
    EXPECT_THAT(log.Lines(console::Channel::Warning), Contains(HasSubstr("activity 1")));
  }
  EXPECT_THAT(Pay(), ElementsAre(0, 0, 0, 0));

  // Fighting again asks nothing: the same activity is won once more.
  EXPECT_TRUE(Report(ActivityWin(5, {{kOre, 4}, {kWood, 1}, {kTorch, 1}})));
  EXPECT_TRUE(Report(ActivityWin()));
  // The 4 ore match the loot of the first win and the 5 hero experience its points; the second win
  // reported neither.
  EXPECT_THAT(Pay(), ElementsAre(14, 22, 4, 5));

  ash = Connect();
  ash->Enter("ash");
  EXPECT_FALSE(Report(ActivityWin())) << "a new login has entered nothing";
  EXPECT_THAT(Pay(), ElementsAre(14, 22, 4, 5));
}

}  // namespace
}  // namespace emberwick::localserver
