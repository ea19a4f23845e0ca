// The seven-day event on the server: its days, what it counts, and the claims of tasks and boxes.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "localserver/game_host.h"
#include "localserver/rules/rules.h"
#include "protocol/live/events.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/seven_day/seven_day_board.h"
#include "simserver/small_content.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using simserver::progress::BattleWon;
using simserver::seven_day::SSevenDay;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

// Puts one player inside a real GameHost on a clock the tests step by hand. Claims go through the
// same rules entry as client requests, while battle wins are reported straight to the player.
class SevenDayTest : public testing::Test {
 protected:
  static constexpr int kOffset = 8 * 3600;

  // Local time runs 8 hours ahead of UTC, so the start, 00:00 UTC, leaves 16 hours to the first
  // local midnight. The hour counts in the tests build on that: 16 opens day 2, 64 day 4 and 88
  // day 5.
  static Clock SteppedClock() {
    Clock clock;
    clock.StartStepping(1'704'067'200'000, kOffset);  // 08:00 on 1 January 2024, local time.
    return clock;
  }

  // Into the game, as a client that logs in; what was pushed is dropped.
  void Enter() {
    host.services.Enter(player);
    Pushed();
  }

  // Taking the outbox empties it, so each call names just what was pushed since the last one, in
  // order.
  std::vector<std::string_view> Pushed() {
    std::vector<std::string_view> names;
    for (const auto& message : player.TakeOutbox()) names.push_back(protocol::TypeOf(*message).name);
    return names;
  }

  void StepHours(double hours) { clock.Step(hours * 3600); }

  int32_t Complete(int32_t cfgId) {
    live::C2S_SevenDayComplete request;
    request.set_id(cfgId);
    return host.services.rules.Apply(play, protocol::kOpcodeOf<live::C2S_SevenDayComplete>, request, nullptr);
  }

  int32_t OpenBox(int32_t cfgId) {
    live::C2S_GetSevenDayPointReward request;
    request.set_cfgid(cfgId);
    return host.services.rules.Apply(play, protocol::kOpcodeOf<live::C2S_GetSevenDayPointReward>, request, &box);
  }

  void Win(int times = 1) {
    for (int i = 0; i < times; ++i) player.Report(BattleWon{1, 2, 1});
  }

  // Each held task's config id with its progress and status.
  std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> Tasks() const {
    std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> tasks;
    for (const auto& task : SSevenDay(player).Data().Tasks) {
      tasks.push_back({task.CfgId, {task.Progress, task.Status}});
    }
    return tasks;
  }

  // Declaration order matters: the host needs the folder and the clock, the player comes from the
  // host, and play is built from both. Destruction runs in reverse, so the host is gone before its
  // folder.
  files::TemporaryFolder folder;
  Clock clock = SteppedClock();
  GameHost host{Content(), clock,
                ServerSettings{.dataFolder = folder.Path(), .passwordStrength = simserver::PasswordStrength::ForTests}};
  SRolePlayer& player = *host.players.GetPlayerFromDB(host.players.CreatePlayer(7).Id());
  Play play{player, host};
  live::S2C_GetSevenDayPointReward box;
};

TEST_F(SevenDayTest, DaysTurnAtLocalMidnightAndClaimsOutlastTheTasksByADay) {
  Enter();
  struct Case {
    double hoursOn;  // From 08:00 of day 1.
    int32_t day;
    bool tasksOpen, claimsOpen;
  };
  // Rows must rise in time, since the loop steps forward by the difference. At 15.99 hours it is
  // 23:59:24 on day 1; at 16 the day turns, though the player has not been in for 24 hours.
  const Case cases[] = {
      {0, 1, true, true},     {15.99, 1, true, true}, {16, 2, true, true},
      {63.99, 3, true, true}, {64, 4, false, true},   {88, 5, false, false},
  };
  double at = 0;
  for (const Case& c : cases) {
    StepHours(c.hoursOn - at);
    at = c.hoursOn;
    const auto calendar = SSevenDay(player).GetCalendar();
    const int32_t today = SSevenDay(player).Today();
    EXPECT_EQ(calendar.Day(today), c.day) << c.hoursOn;
    EXPECT_EQ(calendar.IsTaskOpen(today), c.tasksOpen) << c.hoursOn;
    EXPECT_EQ(calendar.IsClaimOpen(today), c.claimsOpen) << c.hoursOn;
  }
  // The client is told both ends in UTC: midnight that starts local day 4, and the one a day later.
  const auto data = SSevenDay(player).AllData();
  // 16 hours on from the start is the midnight that ends day 1; 24 back from there is the one that
  // began it, 16:00 UTC on 31 December.
  constexpr int64_t kDay1Midnight = 1'704'067'200'000 + 16 * 3'600'000 - 24 * 3'600'000;
  EXPECT_EQ(data.endtime(), kDay1Midnight + 3 * 86'400'000);
  EXPECT_EQ(data.endgettime(), kDay1Midnight + 4 * 86'400'000);
}

TEST_F(SevenDayTest, EntryTakesOnTheHeadsOfChainsCountsTheFirstLoginAndPushesEveryTask) {
  HeroMgr(player).OpenHero(1);
  player.TakeOutbox();
  // Calls the service itself because the fixture's Enter would drop the pushes checked next.
  host.services.Enter(player);
  EXPECT_THAT(Pushed(), Contains("S2C_GetSevenDayData"));
  // Status stays 1 for the login task though its 1 of 1 is met; a claim is what turns it to 2.
  EXPECT_THAT(Tasks(),
              ElementsAre(Pair(kLoginTask, Pair(1, 1)), Pair(kWinTask, Pair(0, 1)), Pair(kHeroTask, Pair(1, 1))))
      << "the hero task starts at the best hero's level; the chain's second link waits for the first";
  const auto data = SSevenDay(player).AllData();
  ASSERT_EQ(data.infolist_size(), 3);
  EXPECT_EQ(data.infolist(1).cfgid(), kWinTask);
  EXPECT_EQ(data.infolist(1).day(), 2);
  ASSERT_EQ(data.pointrewardlist_size(), 2);
  EXPECT_EQ(data.pointrewardlist(0).status(), 0);
}

TEST_F(SevenDayTest, WinsCountWhileTheTasksAreOpenAndAreTold) {
  Enter();
  Win();
  EXPECT_THAT(Pushed(), Contains("S2C_SevenDayProgressUpdate"));
  EXPECT_THAT(Tasks(), Contains(Pair(kWinTask, Pair(1, 1))));
  StepHours(64);
  // Progress stands at 1 of 2, so it is the closing, not a full count, that stops this win.
  Win();
  EXPECT_THAT(Pushed(), Not(Contains("S2C_SevenDayProgressUpdate"))) << "day 4: the tasks have closed";
  EXPECT_THAT(Tasks(), Contains(Pair(kWinTask, Pair(1, 1))));
}

TEST_F(SevenDayTest, ATaskIsClaimedOnlyOnceItsDayHasComeAndItIsMet) {
  Enter();
  Win(2);
  Pushed();
  EXPECT_EQ(Complete(999), ErrorCode::ERR_SevenDayGoalCfgNotFound);
  // This task has a config row but is not held until kWinTask is claimed, hence a different error
  // from 999.
  EXPECT_EQ(Complete(kNextWinTask), ErrorCode::ERR_SevenDayInfoDataNotFound);
  EXPECT_EQ(Complete(kWinTask), ErrorCode::ERR_SevenDayInfoDayError) << "met, but on day 1";
  // Unmet as well as early: the day is checked before the condition.
  EXPECT_EQ(Complete(kHeroTask), ErrorCode::ERR_SevenDayInfoDayError);

  const int64_t gold = player.GetItemNumber(kGold);
  EXPECT_EQ(Complete(kLoginTask), ErrorCode::ERR_Success);
  // An exact list, so it also shows that the four refused claims above pushed nothing.
  EXPECT_THAT(Pushed(), ElementsAre("S2C_CurrencyChange", "S2C_SevenDataPoint", "S2C_GetItemList"));
  EXPECT_EQ(player.GetItemNumber(kGold), gold + 5);
  EXPECT_EQ(player.GetItemNumber(kSevenDayPoints), 0) << "the points are the event's own";
  EXPECT_EQ(SSevenDay(player).Data().Point, 10);
  EXPECT_EQ(Complete(kLoginTask), ErrorCode::ERR_SevenDayGoalAlreadyCompleted);

  StepHours(16);
  EXPECT_EQ(Complete(kWinTask), ErrorCode::ERR_Success);
  const auto pushed = Pushed();
  EXPECT_THAT(pushed, Contains("S2C_SevenDayInfoAccept")) << "the chain goes on";
  // The new link starts from 0; the two wins made before it was taken on do not carry over.
  EXPECT_THAT(Tasks(), Contains(Pair(kNextWinTask, Pair(0, 1))));
  EXPECT_EQ(SSevenDay(player).Data().Point, 25);
  EXPECT_EQ(Complete(kNextWinTask), ErrorCode::ERR_SevenDayGoalConditionNotMet);
  // Meets the target of 3 on day 2, while tasks still count; the next step lands on day 4, when
  // only claims are open.
  Win(3);
  StepHours(48);
  EXPECT_EQ(Complete(kNextWinTask), ErrorCode::ERR_Success) << "day 4 still takes claims";
  EXPECT_EQ(Complete(kHeroTask), ErrorCode::ERR_SevenDayGoalConditionNotMet);
  StepHours(24);
  EXPECT_EQ(Complete(kHeroTask), ErrorCode::ERR_SevenDayGetRewardTimeout);
}

TEST_F(SevenDayTest, ABoxOpensOnceOnItsPointsUntilTheClaimsClose) {
  Enter();
  EXPECT_EQ(OpenBox(1), ErrorCode::ERR_SevenDayPointRewardNotEnough);
  EXPECT_EQ(OpenBox(9), ErrorCode::ERR_SevenDayPointRewardNotFound);
  ASSERT_EQ(Complete(kLoginTask), ErrorCode::ERR_Success);
  const int64_t gems = player.GetItemNumber(kGems);
  EXPECT_EQ(OpenBox(1), ErrorCode::ERR_Success);
  EXPECT_EQ(box.cfgid(), 1);
  EXPECT_EQ(box.status(), 2);
  EXPECT_EQ(player.GetItemNumber(kGems), gems + 3);
  EXPECT_EQ(OpenBox(1), ErrorCode::ERR_SevenDayPointRewardAlreadyCompleted);
  EXPECT_EQ(SSevenDay(player).AllData().pointrewardlist(0).status(), 2);
  // Brings 10 points to 30, just what box 2 needs, so the refusal below can come only from the
  // date.
  SSevenDay(player).AddPoints(20);
  StepHours(88);
  EXPECT_EQ(OpenBox(2), ErrorCode::ERR_SevenDayGetRewardTimeout);
}

TEST_F(SevenDayTest, ARestartKeepsTheEventAndItsFirstDay) {
  Enter();
  ASSERT_EQ(Complete(kLoginTask), ErrorCode::ERR_Success);
  ASSERT_EQ(OpenBox(1), ErrorCode::ERR_Success);
  const auto before = Tasks();
  const auto firstDay = SSevenDay(player).Data().FirstDay;
  // The save comes before the clock moves, so the second host reads the state of day 1 when it is
  // already day 2.
  host.players.SavePlayer(player);
  StepHours(24);

  GameHost again{
      Content(), clock,
      ServerSettings{.dataFolder = folder.Path(), .passwordStrength = simserver::PasswordStrength::ForTests}};
  SRolePlayer& loaded = *again.players.GetPlayerFromDB(player.Id());
  again.services.Enter(loaded);
  const SSevenDay board(loaded);
  EXPECT_EQ(board.Data().FirstDay, firstDay) << "entering on day 2 moves nothing";
  // Box 1 needed 10 points and was opened, yet all 10 remain: opening spends none.
  EXPECT_EQ(board.Data().Point, 10);
  EXPECT_THAT(board.Data().ClaimedPointRewards, ElementsAre(1));
  // The same count after a second entry: tasks already held are not taken on again.
  EXPECT_EQ(board.Data().Tasks.size(), before.size());
  EXPECT_EQ(board.Data().Tasks[0].Status, 2);
  EXPECT_THAT(before, Not(Contains(Pair(kNextWinTask, testing::_))));
}

}  // namespace
}  // namespace emberwick::localserver
