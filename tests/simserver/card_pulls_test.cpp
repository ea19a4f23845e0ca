/*
 * Checks paid card pulls and the point targets they lead to, from the service's replies down to
 * the gems, shards and counters left on the player. The fixture builds small tables of its own,
 * and a test replaces a table before it asks for a service. A pull has to pass the day's
 * allowance, find a base row and be paid for. The counters live with the role, so they outlast the
 * service objects, and target claims draw on them.
 */
#include "protocol/legacy/card_pulls.h"
#include "config/generated/constants.h"
#include "simserver/card_pulls/pull_card_mgr.h"
#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;

// Pull tables of their own beside the small game: each pull brings 2 shards from group 1 and 10 points, unless a
// test adds rows.
class CardPullsTest : public RulesTest {
 protected:
  CardPullsTest() {
    tables.Load([](std::string_view) { return std::string(1, '\0'); });
    // 1009 holds the prices, 10 gems for one pull and 90 for ten; 1013 allows 100 pulls a day.
    SetConstants({{1009, {}, {10, 90}}, {1013, 100, {}}});
    SetBaseRows({{1, 1, 0, 1, 10}});
    config::CfgPullCardDropGroup group;
    group.Id = 1;
    auto& picks = group.DropNumMust.emplace_back();
    // One choice of pick count and one item in the group leave nothing to chance, so tests can
    // expect exact shard counts.
    picks.Time = picks.Weight = 1;
    group.DropItemMust = {config::CfgDropGroupWeight(kShard, 1, 2)};
    tables.Set(config::TbPullCardDropGroup({group}));
    SetTargets({{1, 2, 30}, {2, 0, 50}});
    player.SetRealMoney(1000);
    // Takes away the messages pushed during set-up, so that a test sees only its own.
    Pushed();
  }

  struct Constant {
    int32_t id;
    int32_t value;
    std::vector<int32_t> list;
  };
  // Replaces the whole table, so a test must repeat the rows it still needs, as the missing-row
  // test does with 1009 and 1013.
  void SetConstants(std::vector<Constant> constants) {
    std::vector<config::CfgConstDefine> rows;
    for (const auto& [id, value, list] : constants) {
      auto& row = rows.emplace_back();
      row.Id = id;
      row.ValueInt = value;
      row.ValueList = list;
    }
    tables.Set(config::TbConstDefine(rows));
  }

  // Type 1 is the normal row, type 2 serves a role's first pulls, and type 3 serves the one place
  // in the cycle given by num.
  struct Base {
    int32_t id, type, num, dropId, point;
  };
  void SetBaseRows(std::vector<Base> bases) {
    std::vector<config::CfgPullCardBase> rows;
    for (const auto& [id, type, num, dropId, point] : bases) {
      auto& row = rows.emplace_back();
      row.Id = id;
      row.Type = static_cast<uint8_t>(type);
      row.Num = num;
      row.DropId = dropId;
      row.Point = point;
    }
    tables.Set(config::TbPullCardBase(rows));
  }

  // A nextId of 0 ends the chain; need is the number of points that a claim spends.
  struct Target {
    int32_t id, nextId, need;
  };
  void SetTargets(std::vector<Target> targets) {
    std::vector<config::CfgPullCardTarget> rows;
    for (const auto& [id, nextId, need] : targets) {
      auto& row = rows.emplace_back();
      row.Id = id;
      row.NextId = nextId;
      row.NeedNum = need;
      auto& reward = row.Rewards.emplace_back();
      reward.Id = kGold;
      reward.Num = 7;
    }
    tables.Set(config::TbPullCardTarget(rows));
  }

  SPullCardService Service() { return SPullCardService(context, tables); }
  int32_t Pull(int32_t count, SPullPayment payment = {}) {
    return Service().GetPullCard(player, count, payment).error();
  }
  SPullCardMgr& Pulls() { return PullCardMgr(player); }

  config::Tables tables;
};

TEST_F(CardPullsTest, WithoutConstantsOnePullCostsTenTenCostNinetyAndOnlyOnePullADayIsAllowed) {
  SetConstants({});
  const SPullCardService service = Service();
  EXPECT_EQ(service.CommonPriceOne(), 10);
  EXPECT_EQ(service.CommonPriceTen(), 90);
  EXPECT_EQ(service.MaxTodayPullCount(), 1);
  EXPECT_EQ(service.SecondPullBaseCount(), 100);
  // Ten pulls do not fit an allowance of one, though 1000 gems would cover the 90: the allowance
  // counts pulls, not requests.
  EXPECT_EQ(Pull(10), SErrorCode::PullCardTodayPullCountNotEnough);
  EXPECT_EQ(Pull(1), 0);
  EXPECT_EQ(Pull(1), SErrorCode::PullCardTodayPullCountNotEnough);
  EXPECT_EQ(player.GetRoleData().RealMoney, 990);
}

TEST_F(CardPullsTest, ARefusedPullChangesNothing) {
  // Apart from the count of 3, each case misses its limit by one: 91 + 10 and 100 + 1 are both 101
  // against an allowance of 100, 9 gems face a price of 10, and 89 a price of 90.
  const struct {
    const char* why;
    int32_t count;
    int32_t pulledToday;
    int64_t gems;
    int32_t error;
  } cases[] = {
      {"a count no screen sends", 3, 0, 1000, SErrorCode::PullCardPullCountError},
      {"nine left today", 10, 91, 1000, SErrorCode::PullCardTodayPullCountNotEnough},
      {"none left today", 1, 100, 1000, SErrorCode::PullCardTodayPullCountNotEnough},
      {"gems short of one", 1, 0, 9, SErrorCode::PullCardPriceNotEnough},
      {"gems short of ten", 10, 0, 89, SErrorCode::PullCardPriceNotEnough},
  };
  for (const auto& [why, count, pulledToday, gems, error] : cases) {
    Pulls().SetTodayPullCount(pulledToday);
    player.SetRealMoney(gems);
    Pushed();
    EXPECT_EQ(Pull(count), error) << why;
    EXPECT_EQ(Pulls().TodayPullCount(), pulledToday) << why;
    EXPECT_EQ(Pulls().TotalPullCount(), 0) << why;
    EXPECT_EQ(player.GetRoleData().RealMoney, gems) << why;
    EXPECT_TRUE(Pushed().empty()) << why;
  }
  EXPECT_EQ(Pull(1), 0);  // 9 gems left after the last case, but only one pull would have been
}

TEST_F(CardPullsTest, APullWithoutABaseRowIsRefusedBeforeAnythingIsCharged) {
  // Only a first-pulls row, for one pull: the second pull of a ten has no row.
  SetConstants({{1009, {}, {10, 90}}, {1010, 1, {}}, {1013, 100, {}}});
  SetBaseRows({{2, 2, 0, 1, 10}});
  // Pull 1 would take the type 2 row, but 1010 ends the first pulls at 1, so pull 2 needs a type 1
  // row. One gap fails the whole ten.
  EXPECT_EQ(Pull(10), SErrorCode::PullCardBaseConfigError);
  EXPECT_EQ(player.GetRoleData().RealMoney, 1000);
  EXPECT_EQ(Pulls().TodayPullCount(), 0);
  EXPECT_EQ(Pulls().TotalPullCount(), 0);
  // The refused ten left the total at 0, so this is still the role's first pull and finds its row.
  EXPECT_EQ(Pull(1), 0);
  EXPECT_EQ(player.GetItemNumber(kShard), 2);
}

TEST_F(CardPullsTest, SpecialRowsBeatTheFirstPullsRowWhichBeatsTheNormalOne) {
  SetConstants({{1010, 3, {}}});
  SetBaseRows({{1, 1, 0, 1, 1}, {2, 2, 0, 1, 1}, {10, 3, 10, 1, 1}, {50, 3, 50, 1, 1}, {51, 3, 50, 1, 1}});
  const SPullCardService service = Service();
  EXPECT_EQ(service.MaxPullCount(), 50);
  // With 1010 at 3, totals 1 and 3 take row 2 and total 4 falls to row 1. Place 10 takes row 10 at
  // total 3 as well as at total 60, so the special row wins over both others.
  const struct {
    int32_t inCycle;
    int64_t total;
    int32_t row;
  } pulls[] = {{1, 1, 2}, {3, 3, 2}, {4, 4, 1}, {10, 3, 10}, {10, 60, 10}, {50, 50, 50}, {11, 11, 1}};
  for (const auto& [inCycle, total, row] : pulls) {
    EXPECT_EQ(service.GetPullCardBase(inCycle, total)->Id, row) << inCycle << " " << total;
  }
}

TEST_F(CardPullsTest, TheCycleRestartsAfterItsLastPlace) {
  SetBaseRows({{1, 1, 0, 1, 1}, {10, 3, 10, 1, 100}, {50, 3, 50, 1, 1000}});
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Pull(10), 0);
  // On reaching place 50 the counter goes to 0, so the next pull is place 1 again.
  EXPECT_EQ(Pulls().CurrentPullCount(), 0);
  // Places 10 and 50 once each, and 48 ordinary pulls.
  EXPECT_EQ(Pulls().PullPoint(), 48 + 100 + 1000);
  ASSERT_EQ(Pull(1), 0);
  EXPECT_EQ(Pulls().CurrentPullCount(), 1);
  EXPECT_EQ(Pulls().TotalPullCount(), 51);

  // Without special rows the cycle is one pull long, so the counter falls back to 0 and stays there.
  SetBaseRows({{1, 1, 0, 1, 1}});
  EXPECT_EQ(Service().MaxPullCount(), 1);
  ASSERT_EQ(Pull(10), 0);
  EXPECT_EQ(Pulls().CurrentPullCount(), 0);
  // 1149 is the 1148 from above plus 1 for the 51st pull.
  EXPECT_EQ(Pulls().PullPoint(), 1149 + 10);
}

TEST_F(CardPullsTest, APullPushesItsGemsAndItsShardsBeforeTheReplyAndIsReported) {
  std::vector<progress::CardPulled> heard;
  context.progress.Subscribe([&heard](SRolePlayer&, const ProgressEvent& event) {
    if (const auto* pulled = std::get_if<progress::CardPulled>(&event)) heard.push_back(*pulled);
  });
  const legacy::S2C_PullCardGetPull reply = Service().GetPullCard(player, 10, {.ticketItemId = kTicket});
  // One entry for each pull, not a merged sum: 10 entries of 2 shards make the 20 in the bag.
  EXPECT_EQ(reply.rewarditemlist_size(), 10);
  EXPECT_EQ(reply.rewarditemlist(0).itemid(), kShard);
  EXPECT_EQ(reply.rewarditemlist(0).count(), 2);
  EXPECT_EQ(reply.pullpoint(), 100);
  EXPECT_EQ(reply.todaypullcount(), 10);
  EXPECT_EQ(player.GetItemNumber(kShard), 20);
  const auto pushed = Pushed();
  EXPECT_EQ(pushed.front(), "S2C_CurrencyChange");
  EXPECT_EQ(std::ranges::count(pushed, "S2C_GetItemList"), 0);
  EXPECT_GT(std::ranges::count(pushed, "S2C_Package_Update") + std::ranges::count(pushed, "S2C_Package_Add"), 0);
  // A ten-pull is reported as one event with its count, not as ten events.
  EXPECT_EQ(heard, (std::vector<progress::CardPulled>{{.count = 10, .isPaid = true}}));
}

TEST_F(CardPullsTest, TicketsPayWhenThereAreEnoughForThePullAndTheAllowanceCountsThemToo) {
  // Tickets pay for the whole pull or not at all: with nine for a ten, all nine stay and gems pay
  // the full 90.
  const struct {
    const char* why;
    int32_t tickets;
    int32_t count;
    int32_t pulledToday;
    int32_t error;
    int64_t ticketsAfter;
    int64_t gemsAfter;
  } cases[] = {
      {"one ticket for one", 1, 1, 0, 0, 0, 1000},
      {"ten tickets for ten", 10, 10, 0, 0, 0, 1000},
      {"nine tickets are a gem ten-pull", 9, 10, 0, 0, 9, 910},
      {"tickets with no pulls left", 10, 10, 100, SErrorCode::PullCardTodayPullCountNotEnough, 10, 1000},
  };
  for (const auto& [why, tickets, count, pulledToday, error, ticketsAfter, gemsAfter] : cases) {
    player.RemoveItem(kTicket, static_cast<int32_t>(player.GetItemNumber(kTicket)));
    player.AddItem(kTicket, tickets, false);
    player.SetRealMoney(1000);
    Pulls().SetTodayPullCount(pulledToday);
    EXPECT_EQ(Pull(count, {.ticketItemId = kTicket}), error) << why;
    EXPECT_EQ(player.GetItemNumber(kTicket), ticketsAfter) << why;
    EXPECT_EQ(player.GetRoleData().RealMoney, gemsAfter) << why;
  }
}

TEST_F(CardPullsTest, TargetsAreClaimedInTheirOrderWithThePointsTheyNeed) {
  const auto claim = [this](int32_t targetId) { return Service().GetTargetReward(player, targetId); };
  EXPECT_EQ(Pulls().CurrentTargetRewardId(), 1);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Pull(1), 0);
  EXPECT_EQ(claim(1).error(), SErrorCode::PullCardPullPointNotEnough);
  // The place in the chain is checked before the points: 20 points would not cover the 50 of
  // target 2 either, yet the error is about the match.
  EXPECT_EQ(claim(2).error(), SErrorCode::PullCardTargetRewardNotMatch);
  ASSERT_EQ(Pull(1), 0);
  const legacy::S2C_PullCardTargetReward reply = claim(1);
  EXPECT_EQ(reply.error(), 0);
  EXPECT_EQ(reply.targetrewardid(), 2);
  EXPECT_EQ(reply.pullpoint(), 0);
  EXPECT_EQ(player.GetItemNumber(kGold), 7);
  EXPECT_EQ(std::ranges::count(Pushed(), "S2C_GetItemList"), 0);

  // The last target names none after it: past it nothing can be claimed until the chain starts again on a load.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Pull(1), 0);
  EXPECT_EQ(claim(2).error(), 0);
  EXPECT_EQ(Pulls().CurrentTargetRewardId(), 0);
  // The id 0 equals the current one here, so a bare comparison would let it through; it must be
  // refused all the same.
  EXPECT_EQ(claim(0).error(), SErrorCode::PullCardTargetRewardNotMatch);
  EXPECT_EQ(player.GetItemNumber(kGold), 14);
  Reload();
  EXPECT_EQ(Pulls().CurrentTargetRewardId(), 1);
}

TEST_F(CardPullsTest, OnlyThePullDataRequestResetsTheDayAndOnlyAfterAWhole24Hours) {
  const SPullCardService service = Service();
  EXPECT_EQ(service.GetAllData(player).todaypullcount(), 0);
  ASSERT_EQ(Pull(1), 0);
  clock.Step(23 * 3600);
  EXPECT_EQ(service.GetAllData(player).todaypullcount(), 1);
  clock.Step(3600);
  // The 24 hours are up, yet a pull only adds to the old count, 1 + 1; the reset waits for the
  // data request.
  ASSERT_EQ(Pull(1), 0);
  EXPECT_EQ(Pulls().TodayPullCount(), 2);
  EXPECT_EQ(service.GetAllData(player).todaypullcount(), 0);
  // A clock set back never resets.
  ASSERT_EQ(Pull(1), 0);
  // The clock now stands 48 hours before the last reset, so the time passed is negative and the
  // count stays at 1.
  clock.Step(-48 * 3600);
  EXPECT_EQ(service.GetAllData(player).todaypullcount(), 1);
}

TEST_F(CardPullsTest, TheCountersAreKeptWithTheRole) {
  ASSERT_EQ(Pull(10), 0);
  ASSERT_EQ(Service().GetTargetReward(player, 1).error(), 0);
  const DBPullCardData before = Pulls().GetDBData();
  Reload();
  const DBPullCardData after = Pulls().GetDBData();
  EXPECT_EQ(after.TotalPullCount, 10);
  EXPECT_EQ(after.TargetRewardId, 2);
  // Ten pulls bring 100 points, and target 1 spends 30 of them.
  EXPECT_EQ(after.PullPoint, 70);
  EXPECT_EQ(after.TodayPullCount, 10);
  EXPECT_EQ(after.LastResetTime, before.LastResetTime);
  EXPECT_EQ(after.CurrentPullCount, before.CurrentPullCount);
}

}  // namespace
}  // namespace emberwick::simserver
