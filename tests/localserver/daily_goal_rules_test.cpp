/*
 * Checks the daily and weekly goals by calling the host's services directly, with no socket or
 * client. Serve runs a request through the same steps as a connection would and keeps its reply,
 * while Pushed empties the player's outbox and keeps the goal messages for At to read. Both
 * replace what they kept before, so a reference from LastReply lasts until the next Serve and one
 * from At until the next Pushed. The clock moves only when a test steps it, which puts the ends of
 * the day and the week at known times.
 */
#include <gmock/gmock.h>

#include <string_view>
#include <tuple>

#include "engine/base/files.h"
#include "localserver/game_host.h"
#include "localserver/requests.h"
#include "localserver/rules/rules.h"
#include "protocol/live/daily_goals.h"
#include "simserver/daily_goals/daily_goals.h"
#include "simserver/small_content.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;

// The goal service of a host, reached as a connection would: the steps before each rule, then the rule.
class DailyGoalRulesTest : public testing::Test {
 protected:
  // Returns the rule's own code, which is kAnsweredByPush when the answer is in the outbox and not
  // in the reply.
  template <class Request>
  int32_t Serve(const Request& request) {
    // This is where a period that has ended is turned, so it must come before the rule sees the
    // goals.
    host.services.BeforeRule(player);
    auto reply = protocol::FindType(protocol::Set::Live, protocol::TypeOf(request).reply);
    // A request whose reply type is not found gets a null reply, and LastReply must not be called
    // after it.
    m_reply = reply ? reply->create() : nullptr;
    return host.services.rules.Apply(play, protocol::kOpcodeOf<Request>, request, m_reply.get());
  }
  template <class Reply>
  const Reply& LastReply() const {
    // The cast is unchecked: the caller has to name the reply type of the request served last.
    return static_cast<const Reply&>(*m_reply);
  }

  // The goal messages pushed since the last call, by name, and the messages themselves.
  std::vector<std::string_view> Pushed() {
    // Called on its own, this method serves to drop earlier messages, so that the next indexes
    // start from 0.
    names.clear();
    pushes.clear();
    for (auto& message : player.TakeOutbox()) {
      const std::string_view name = protocol::TypeOf(*message).name;
      // Other messages are taken out of the outbox as well and are lost; names and pushes keep
      // matching indexes.
      if (!name.starts_with("S2C_DailyGoal") && name != "S2C_GetItemList") continue;
      names.push_back(name);
      pushes.push_back(std::move(message));
    }
    return names;
  }
  template <class Push>
  const Push& At(size_t index) const {
    // The index is checked but the type is not, so tests compare the names from Pushed first.
    return static_cast<const Push&>(*pushes.at(index));
  }

  static live::C2S_DailyGoalFinish Finish(int32_t type, int32_t cfgId) {
    live::C2S_DailyGoalFinish request;
    request.set_type(type);
    request.set_cfgid(cfgId);
    return request;
  }

  static Clock SteppedClock() {
    Clock clock;
    clock.StartStepping(1'767'614'400'000);  // Noon UTC on Monday, 5 January 2026.
    return clock;
  }

  // The order of these fields matters: the host is built from the folder and the clock, the player
  // comes from the host, and play needs both. In reverse, the host is destroyed before its folder
  // is removed.
  files::TemporaryFolder folder;
  Clock clock = SteppedClock();
  GameHost host{Content(), clock,
                ServerSettings{.dataFolder = folder.Path(), .passwordStrength = simserver::PasswordStrength::ForTests}};
  SRolePlayer& player = *host.players.GetPlayerFromDB(host.players.CreatePlayer(7).Id());
  Play play{player, host};
  std::vector<std::string_view> names;
  std::vector<std::unique_ptr<protocol::Message>> pushes;

 private:
  std::unique_ptr<protocol::Message> m_reply;
};

TEST_F(DailyGoalRulesTest, APeriodBeginsWithEmptyListsThenTheProgress) {
  // Entering starts both sets and then counts the login, which is why the login's progress is the
  // last push, at index 5.
  host.services.Enter(player);
  // Each set's first period, with where each goal starts; then the login counted.
  EXPECT_THAT(Pushed(),
              ElementsAre("S2C_DailyGoalAllData", "S2C_DailyGoalProgressUpdate", "S2C_DailyGoalProgressUpdate",
                          "S2C_DailyGoalAllData", "S2C_DailyGoalProgressUpdate", "S2C_DailyGoalProgressUpdate"));
  const auto& day = At<live::S2C_DailyGoalAllData>(0).goallist(0);
  EXPECT_EQ(day.dailygoaltype(), 1);
  EXPECT_TRUE(day.goalinfo().empty());
  EXPECT_TRUE(day.rewardinfo().empty());
  // Noon plus 43'200'000 ms, which is 12 hours. The week's end below is 561'600'000 ms away, or
  // six and a half days.
  EXPECT_EQ(day.endtime(), 1'767'657'600'000) << "Tuesday's midnight";
  EXPECT_EQ(At<live::S2C_DailyGoalAllData>(3).goallist(0).endtime(), 1'768'176'000'000) << "next Monday's";
  const auto& login = At<live::S2C_DailyGoalProgressUpdate>(5);
  EXPECT_EQ(login.cfgid(), kDailyLogin);
  EXPECT_EQ(login.currentcount(), 1);

  // Asked for, the whole state: statuses stay 0 until claimed, met or not.
  ASSERT_EQ(Serve(live::C2S_DailyGoalAllData()), kAnsweredByPush);
  ASSERT_THAT(Pushed(), ElementsAre("S2C_DailyGoalAllData"));
  const auto& all = At<live::S2C_DailyGoalAllData>(0);
  ASSERT_EQ(all.goallist_size(), 2);
  EXPECT_EQ(all.goallist(0).goalinfo_size(), 2);
  // The daily set lists the kill goal first and the login second, so index 1 is the login, already
  // met but not claimed.
  EXPECT_EQ(all.goallist(0).goalinfo(1).count(), 1);
  EXPECT_EQ(all.goallist(0).goalinfo(1).status(), 0);
  EXPECT_EQ(all.goallist(0).rewardinfo_size(), 2);
  EXPECT_EQ(all.goallist(1).rewardinfo_size(), 1);
}

TEST_F(DailyGoalRulesTest, AClaimPushesThePointsOfEachSetItPaysAndAPopup) {
  host.services.Enter(player);
  Pushed();
  ASSERT_EQ(Serve(Finish(1, kDailyLogin)), ErrorCode::ERR_Success);
  const auto& reply = LastReply<live::S2C_DailyGoalFinish>();
  EXPECT_EQ(reply.type(), 1);
  EXPECT_EQ(reply.cfgid(), kDailyLogin);
  EXPECT_EQ(reply.status(), 2);
  // One claim pays two sets: 20 points to the day (type 1) and 10 to the week (type 2), then the
  // item popup.
  ASSERT_THAT(Pushed(), ElementsAre("S2C_DailyGoalPoint", "S2C_DailyGoalPoint", "S2C_GetItemList"));
  EXPECT_EQ(At<live::S2C_DailyGoalPoint>(0).point(), 20);
  EXPECT_EQ(At<live::S2C_DailyGoalPoint>(1).type(), 2);
  EXPECT_EQ(At<live::S2C_DailyGoalPoint>(1).point(), 10);
  EXPECT_EQ(Serve(Finish(1, kDailyLogin)), ErrorCode::ERR_DailyGoal_TargetAlreadyFinish);
  // No monster has been killed, so this is refused as not completed, unlike the login, which is
  // refused as already claimed.
  EXPECT_EQ(Serve(Finish(1, kDailyKills)), ErrorCode::ERR_DailyGoal_TargetNotComplated);

  live::C2S_DailyGoalGetReward open;
  open.set_goaltype(1);
  open.set_id(101);
  ASSERT_EQ(Serve(open), ErrorCode::ERR_Success);
  ASSERT_THAT(Pushed(), ElementsAre("S2C_DailyGoalAchievementProgressUpdate", "S2C_GetItemList"));
  EXPECT_EQ(At<live::S2C_DailyGoalAchievementProgressUpdate>(0).cfgid(), 101);
  EXPECT_EQ(At<live::S2C_DailyGoalAchievementProgressUpdate>(0).status(), 2);
  EXPECT_EQ(Serve(open), ErrorCode::ERR_DailyGoal_AlreadyGetPointReward);
}

TEST_F(DailyGoalRulesTest, TheFirstRequestAfterMidnightOfAnyKindTurnsTheDay) {
  host.services.Enter(player);
  ASSERT_EQ(Serve(Finish(1, kDailyLogin)), ErrorCode::ERR_Success);
  Pushed();
  // From noon this lands exactly on midnight, the end time pushed for the day, so that very moment
  // already belongs to the new day.
  clock.Step(12 * 3600);
  // A campaign request, which has nothing to do with goals: the turn comes from the steps before
  // the rule.
  ASSERT_EQ(Serve(ask::About<live::C2S_MainLevel>(1)), kAnsweredByPush);
  // Only the daily set is sent anew. There is no fourth push, because a login is counted on
  // entering and not when the day turns.
  ASSERT_THAT(Pushed(),
              ElementsAre("S2C_DailyGoalAllData", "S2C_DailyGoalProgressUpdate", "S2C_DailyGoalProgressUpdate"));
  const auto& day = At<live::S2C_DailyGoalAllData>(0).goallist(0);
  EXPECT_EQ(day.dailygoaltype(), 1);
  EXPECT_EQ(day.point(), 0);
  EXPECT_EQ(At<live::S2C_DailyGoalProgressUpdate>(2).currentcount(), 0) << "the login of yesterday";
  // The new day's goal waits for its own claim.
  EXPECT_EQ(Serve(Finish(1, kDailyLogin)), ErrorCode::ERR_DailyGoal_TargetNotComplated);
  Pushed();
  ASSERT_EQ(Serve(live::C2S_DailyGoalAllData()), kAnsweredByPush);
  ASSERT_THAT(Pushed(), ElementsAre("S2C_DailyGoalAllData"));
  // The 10 points the week got from yesterday's claim are still there, while the day's went back
  // to 0.
  EXPECT_EQ(At<live::S2C_DailyGoalAllData>(0).goallist(1).point(), 10) << "the week goes on";
}

TEST_F(DailyGoalRulesTest, EachOfAFrameOfKillsMovesBothKillGoalsAndIsToldInTurn) {
  host.services.Enter(player);
  Pushed();
  constexpr int kKills = 300;
  for (int kill = 0; kill < kKills; ++kill) {
    host.services.BeforeRule(player);
    host.services.progress.Report(player, simserver::progress::MonsterKilled{kRat, 1});
  }
  // Two pushes for each kill, 600 in all: updates of the same goal are not merged, even when they
  // wait in one outbox.
  ASSERT_EQ(Pushed().size(), 2u * kKills) << "no period turns, and nothing else moves";
  for (int kill = 0; kill < kKills; ++kill) {
    // Kill 0 is at indexes 0 and 1 with a count of 1, and kill 299 at 598 and 599 with a count of
    // 300.
    const auto& daily = At<live::S2C_DailyGoalProgressUpdate>(2 * kill);
    const auto& weekly = At<live::S2C_DailyGoalProgressUpdate>(2 * kill + 1);
    ASSERT_EQ(std::tuple(daily.type(), daily.cfgid(), daily.currentcount()), std::tuple(1, kDailyKills, kill + 1));
    ASSERT_EQ(std::tuple(weekly.type(), weekly.cfgid(), weekly.currentcount()), std::tuple(2, kWeeklyKills, kill + 1));
  }
  // Reads the counts from the player's own state, to show that it agrees with what was pushed.
  const auto counts = [&](int32_t type) {
    std::vector<int32_t> counts;
    for (const auto& goal : simserver::daily_goals::Set(player, type)->Goals) counts.push_back(goal.Count);
    return counts;
  };
  EXPECT_THAT(counts(1), ElementsAre(kKills, 1)) << "the login stays counted once";
  EXPECT_THAT(counts(2), ElementsAre(kKills));
}

}  // namespace
}  // namespace emberwick::localserver
