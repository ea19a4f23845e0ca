/*
 * Drives hero, level and offline reward calls and records what the progress feed tells its
 * subscribers. Listeners append the role id and the event to a vector, so one comparison checks
 * content, order and ownership together. The second test covers delivery itself: a report made
 * while another is being told, and a listener that throws.
 */
#include <stdexcept>

#include "simserver/heroes/hero_manager.h"
#include "simserver/heroes/hero_requests.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using namespace progress;

// What one listener heard: whose it was, and what.
using Heard = std::vector<std::pair<int64_t, ProgressEvent>>;

class ProgressTest : public RulesTest {
 protected:
  // The base class has already created the player by now, so events from its creation are not in
  // heard.
  ProgressTest() { Listen(heard); }

  // The listener keeps a reference to the vector, which must therefore outlive the last report
  // made in the test.
  void Listen(Heard& into) {
    context.progress.Subscribe(
        [&into](SRolePlayer& role, const ProgressEvent& event) { into.emplace_back(role.Id(), event); });
  }

  Heard heard;
};

TEST_F(ProgressTest, EachEventReachesEveryListenerOnceInOrderAndForItsOwnRole) {
  Heard alsoHeard;
  Listen(alsoHeard);
  SRolePlayer& other = *players.GetPlayerFromDB(players.CreatePlayer(8).Id());
  player.AddItem(kShard, 9, false);
  player.AddItems(std::vector<SPropData>{{context.Tables(), kGold, 100, false},
                                         {context.Tables(), kHeroExp, 50, false},
                                         {context.Tables(), kOre, 2, false}});
  other.AddItem(kShard, 5, false);

  ASSERT_EQ(RequestHeroOpen(player, 3), 0);
  ASSERT_EQ(RequestHeroOpen(other, 4), 0);
  const int64_t hero = HeroMgr(player).GetHeroByCfgId(3)->Id;
  ASSERT_EQ(RequestHeroLevelUp(player, hero), 0);
  EXPECT_NE(RequestHeroLevelUp(player, hero), 0) << "nothing left to pay with";
  ASSERT_EQ(RequestHeroStarUp(player, hero, 0), 0);
  LevelMgr(player).OnFightComplete(1, 2, 0);
  LevelMgr(player).OnFightComplete(1, 404, 0);
  ASSERT_EQ(LevelMgr(player).GetChapterReward(1), 0);
  EXPECT_NE(LevelMgr(player).GetChapterReward(1), 0);
  // The clock stood still until here, so 59 seconds is one short and the next step reaches exactly
  // 60, which is enough.
  clock.Step(59);
  EXPECT_NE(OfflineRewardMgr(other).GetReward(0), 0) << "too early";
  clock.Step(1);
  ASSERT_EQ(OfflineRewardMgr(other).GetReward(0), 0);

  const int64_t id = player.Id();
  // Seven entries for the seven calls that succeeded. The second level-up, level 404, the repeated
  // chapter reward and the early offline claim leave no trace.
  const Heard expected = {
      {id, HeroOpened{3}},      {other.Id(), HeroOpened{4}}, {id, HeroLevelled{3, 2}},          {id, HeroStarred{3, 2}},
      {id, BattleWon{1, 2, 1}}, {id, ChapterFinished{1}},    {other.Id(), OfflineRewardTaken{}}};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(alsoHeard, expected);
}

TEST_F(ProgressTest, AReportFromAListenerWaitsItsTurnAndAThrowingListenerLeavesTheFeedWorking) {
  bool isFailing = false;
  // Subscribed between heard and heardLast. Were its nested report told at once, heardLast would
  // get HeroStarred before the HeroLevelled that caused it.
  context.progress.Subscribe([&](SRolePlayer& role, const ProgressEvent& event) {
    if (isFailing) throw std::runtime_error("a listener failed");
    if (std::holds_alternative<HeroLevelled>(event)) role.Report(HeroStarred{1, 5});
  });
  Heard heardLast;
  Listen(heardLast);

  player.Report(HeroLevelled{1, 4});
  const Heard told = {{player.Id(), HeroLevelled{1, 4}}, {player.Id(), HeroStarred{1, 5}}};
  EXPECT_EQ(heard, told);
  EXPECT_EQ(heardLast, told) << "the last listener must hear the first event first";

  isFailing = true;
  EXPECT_THROW(player.Report(LoginDay{1}), std::runtime_error);
  isFailing = false;
  // Drops the earlier entries, including what was heard of LoginDay 1 before the throw. The next
  // report then shows that the feed is neither stuck nor holding the failed event.
  heard.clear();
  player.Report(LoginDay{2});
  EXPECT_EQ(heard, (Heard{{player.Id(), LoginDay{2}}})) << "nothing of the failed request is told again";
}

}  // namespace
}  // namespace emberwick::simserver
