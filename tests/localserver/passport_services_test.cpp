// Cherish gifts and the passport as the loopback host answers them: the entry pushes, the chain and the claims, the
// paid ones through the sandbox store, and seasons that renew at entry.
#include <gmock/gmock.h>

#include "localserver/one_role_host.h"
#include "localserver/rules/rules.h"
#include "protocol/live/gifts.h"
#include "protocol/live/passport.h"
#include "protocol/live/shops.h"
#include "simserver/gifts/cherish_gifts.h"
#include "support/time_zone.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using live::ErrorCode;
using testing::ElementsAre;
using testing::Pair;

constexpr int64_t kNoon = 1'704'110'400'000;  // 1 January 2024, UTC, the server's zone.
// Thirty days in milliseconds, 2,592,000,000. That is past the range of 32 bits, so the product
// starts from an int64_t.
constexpr int64_t kSeason = int64_t{30} * 24 * 3600 * 1000;

live::C2S_BuyCherishGift BuyGift(int32_t cfgId) {
  live::C2S_BuyCherishGift request;
  request.set_cfgid(cfgId);
  return request;
}

live::C2S_PassportBuy BuyPassport() {
  live::C2S_PassportBuy request;
  request.set_id(kPassport);
  return request;
}

// The levels go in as they are given, doubles and unknown ones too, so that a test can put claims
// that should succeed and claims that should not in one request.
live::C2S_GetPassportReward Claim(std::initializer_list<int32_t> levels) {
  live::C2S_GetPassportReward request;
  request.set_id(kPassport);
  for (const int32_t level : levels) request.add_rewardids()->set_id(level);
  return request;
}

// (level, status) of each entry.
template <class Entries>
std::vector<std::pair<int32_t, int32_t>> Statuses(const Entries& entries) {
  std::vector<std::pair<int32_t, int32_t>> statuses;
  for (const auto& entry : entries) statuses.emplace_back(entry.rewardid(), entry.status());
  return statuses;
}

// One named role of the small game on the host's services, reached without a connection.
class PassportServicesTest : public OneRoleHost {
 protected:
  // The role is named at kNoon and then saved, loaded and entered once. A test therefore begins
  // with the pushes of an entry waiting in the outbox, and has to take them before it looks for
  // later ones.
  explicit PassportServicesTest(PayOrders orders = PayOrders::Settle) : OneRoleHost(kNoon, orders) {
    play->player.CreateTime("ash");
    Restart();
  }

  // Saves the role, loads it again from its file as a restart would, and enters the game.
  void Restart() {
    Reload();
    host->services.Enter(play->player);
  }

  int64_t Held(int32_t itemId) { return play->player.GetItemNumber(itemId); }
};

TEST_F(PassportServicesTest, CherishGiftsAreListedAtEntryAndTakenInTheirChainOnce) {
  const auto lists = PushesOf<live::S2C_CherishGiftData>();
  ASSERT_EQ(lists.size(), 1u);
  // Each entry is (gift, status, pay id). No gift is taken yet, so the statuses are 0, and the
  // paid gift alone has a pay id.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> listed;
  for (const auto& info : lists[0].giftinfos()) listed.emplace_back(info.cfgid(), info.status(), info.payid());
  EXPECT_THAT(listed,
              ElementsAre(std::tuple{kFreeGift, 0, 0}, std::tuple{kNextFreeGift, 0, 0}, std::tuple{kPaidGift, 0, 1}));

  // Each refusal goes out as the buy push, carrying its code alone.
  for (const auto& [gift, error] : {std::pair{kNextFreeGift, ErrorCode::ERR_CherishGiftConditionEnough},
                                    std::pair{404, ErrorCode::ERR_CherishGiftNotFound}}) {
    // The second gift is refused because the first of the chain is not taken yet, and 404 because
    // no gift has that number. Both count as answered by push, so the return value does not tell a
    // refusal from a success; the error in the push does.
    EXPECT_EQ(Apply(BuyGift(gift)), kAnsweredByPush);
    const auto refused = PushesOf<live::S2C_BuyCherishGift>();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].error(), error);
    EXPECT_EQ(refused[0].cfgid(), 0);
  }

  EXPECT_EQ(Apply(BuyGift(kFreeGift)), kAnsweredByPush);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_CurrencyChange", "S2C_GetItemList", "S2C_BuyCherishGift"));
  EXPECT_EQ(Held(kGold), 5);
  // The second request for the same gift is refused with its own code, and the gold stays at the 5
  // of the first.
  Apply(BuyGift(kFreeGift));
  EXPECT_EQ(PushesOf<live::S2C_BuyCherishGift>().at(0).error(), ErrorCode::ERR_CherishGiftAlreadyGet);
  EXPECT_EQ(Held(kGold), 5);

  Restart();
  // The first gift comes back as taken, so the mark was saved with the role and not just held in
  // memory.
  EXPECT_EQ(PushesOf<live::S2C_CherishGiftData>().at(0).giftinfos(0).status(), 1);
  // The same request was refused above. It succeeds now that the gift before it is taken, and
  // brings 2 ore.
  Apply(BuyGift(kNextFreeGift));
  EXPECT_EQ(Held(kOre), 2);
  // The paid one: its order, its credit and popup, then the buy push.
  play->player.TakeOutbox();
  // The store settles orders at once in this fixture, so the gems are already there when the call
  // returns. With a store that holds them they come with the confirmation, as HeldGiftOrdersTest
  // checks.
  EXPECT_EQ(Apply(BuyGift(kPaidGift)), kAnsweredByPush);
  const std::vector<std::string_view> pushed = Pushed();
  EXPECT_EQ(pushed.front(), "S2C_PayOrderData");
  EXPECT_EQ(pushed.back(), "S2C_BuyCherishGift");
  EXPECT_EQ(Held(kGems), 50);
  // A paid gift is as single as a free one: asking again adds no second 50 gems.
  Apply(BuyGift(kPaidGift));
  EXPECT_EQ(Held(kGems), 50);
}

// The same role on a store that keeps orders pending, which parts the moment of buying from the
// moment of granting.
class HeldGiftOrdersTest : public PassportServicesTest {
 protected:
  HeldGiftOrdersTest() : PassportServicesTest(PayOrders::Hold) {}
};

TEST_F(HeldGiftOrdersTest, APaidGiftOrPassportIsGrantedOnlyWhenItsOrderIsConfirmed) {
  // The paid gift stands behind both free ones. Marking them as taken by hand opens it without
  // their rewards; taking the first by request would bring 5 gold and upset the gold counts below.
  simserver::CherishGiftData(play->player).Taken = {kFreeGift, kNextFreeGift};
  play->player.TakeOutbox();
  Apply(BuyGift(kPaidGift));
  Apply(BuyPassport());
  const auto orders = PushesOf<live::S2C_PayOrderData>();
  ASSERT_EQ(orders.size(), 2u);
  // Both orders are open and neither has paid: the gift's gems and the passport's gold are still
  // at zero.
  EXPECT_EQ(Held(kGems), 0);
  EXPECT_EQ(Held(kGold), 0);

  SandboxStore& store = host->services.store;
  // Each order is confirmed by its own id. The gift then brings 50 gems and the passport 100 gold.
  for (const auto& order : orders) EXPECT_TRUE(store.Confirm(play->player, order.orderid()));
  EXPECT_EQ(Held(kGems), 50);
  EXPECT_EQ(Held(kGold), 100);
  // The answer to the passport purchase comes with the confirmation, not with the request.
  EXPECT_EQ(PushesOf<live::S2C_PassportBuy>().at(0).id(), kPassport);
}

TEST_F(PassportServicesTest, ThePassportOpensASeasonFromTheRolesCreationWithItsOneGroup) {
  const auto data = PushesOf<live::S2C_GetPassportData>();
  ASSERT_EQ(data.size(), 1u);
  ASSERT_EQ(data[0].passportlist_size(), 1);
  const live::S2C_PassportInfo& info = data[0].passportlist(0);
  EXPECT_EQ(info.status(), 1);
  EXPECT_EQ(info.isbuy(), 0);
  // The season is counted from the role's creation at kNoon, so it ends exactly thirty days after
  // it.
  EXPECT_EQ(info.time(), kNoon + kSeason);
  EXPECT_EQ(info.groupid(), 7);
  EXPECT_THAT(Statuses(info.rewardinfos()), ElementsAre(Pair(41, 0), Pair(42, 0), Pair(43, 0)));

  // Points are an ordinary item of the role. Adding 25 of them is enough to have the passport push
  // its new total.
  play->player.AddItem(kPassportPoints, 25, false);
  const auto points = PushesOf<live::S2C_PassportPoint>();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].id(), kPassport);
  EXPECT_EQ(points[0].point(), 25);
}

TEST_F(PassportServicesTest, AClaimGrantsEachReachedLevelOfTheGroupOnceAndThePaidPartAfterTheBuy) {
  play->player.AddItem(kPassportPoints, 25, false);
  play->player.TakeOutbox();
  live::S2C_GetPassportReward reply;
  // One request mixes a level named twice, a level that 25 points do not reach (43) and a level of
  // another group. It still succeeds, and the reply lists just the two levels that were granted,
  // each once.
  EXPECT_EQ(Apply(Claim({41, 41, 42, 43, kOtherGroupLevel}), &reply), 0);
  EXPECT_THAT(Statuses(reply.rewardlist()), ElementsAre(Pair(41, 2), Pair(42, 2)));
  EXPECT_EQ(reply.passportid(), kPassport);
  // A level's free reward here is as much gold as its number, so the levels 41 and 42 bring 83.
  // Granting the doubled 41 twice would give 124.
  EXPECT_EQ(Held(kGold), 41 + 42);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_CurrencyChange", "S2C_GetItemList"));

  // A claim that can grant nothing is refused with the reason: the free part is taken and the paid
  // part not bought, the points do not reach the level, or the level is not in the role's group.
  for (const auto& [levels, error] : {std::pair{Claim({41, 42}), ErrorCode::ERR_PassportAlreadyGetReward},
                                      std::pair{Claim({43}), ErrorCode::ERR_PassportRewardNeedItemNotEnough},
                                      std::pair{Claim({kOtherGroupLevel}), ErrorCode::ERR_PassportRewardNotExist}}) {
    live::S2C_GetPassportReward refused;
    EXPECT_EQ(Apply(levels, &refused), error);
    EXPECT_EQ(refused.rewardlist_size(), 0);
  }
  EXPECT_EQ(Held(kGold), 41 + 42);

  EXPECT_EQ(Apply(BuyPassport()), kAnsweredByPush);
  EXPECT_EQ(PushesOf<live::S2C_PassportBuy>().at(0).id(), kPassport);
  // The purchase itself pays 100 gold on top of the 83 from the levels, which makes 183.
  EXPECT_EQ(Held(kGold), 41 + 42 + 100);
  Apply(BuyPassport());
  EXPECT_EQ(PushesOf<live::S2C_PassportBuy>().at(0).error(), ErrorCode::ERR_PassportAlreadyBuy);

  live::S2C_GetPassportReward paid;
  // Levels whose free part was taken can be claimed again after the purchase, for the paid part
  // alone. Their status goes from 2 to 3, the gems grow by 83 and the gold stays at 183.
  EXPECT_EQ(Apply(Claim({41, 42}), &paid), 0);
  EXPECT_THAT(Statuses(paid.rewardlist()), ElementsAre(Pair(41, 3), Pair(42, 3)));
  EXPECT_EQ(Held(kGems), 41 + 42);
  EXPECT_EQ(Held(kGold), 41 + 42 + 100);

  // The purchase, the points and the status of each level must outlive a save and a load; level
  // 43, never reached, stays at 0.
  Restart();
  const auto data = PushesOf<live::S2C_GetPassportData>().at(0).passportlist(0);
  EXPECT_EQ(data.isbuy(), 1);
  EXPECT_EQ(data.point(), 25);
  EXPECT_THAT(Statuses(data.rewardinfos()), ElementsAre(Pair(41, 3), Pair(42, 3), Pair(43, 0)));
}

TEST_F(PassportServicesTest, ANewSeasonStartsAtEntryAndAPassedOneTakesNoClaim) {
  play->player.AddItem(kPassportPoints, 30, false);
  Apply(BuyPassport());
  live::S2C_GetPassportReward claimed;
  Apply(Claim({41}), &claimed);
  // The season is in milliseconds and the step in seconds. The clock lands exactly on the end of
  // the season, so the end itself already counts as closed.
  clock.Step(kSeason / 1000.0);
  live::S2C_GetPassportReward late;
  // 30 points are enough for level 42, since 25 were enough in the test above. The refusal comes
  // from the season's end alone.
  EXPECT_EQ(Apply(Claim({42}), &late), ErrorCode::ERR_PassportIsNotOpen);

  Restart();
  const auto data = PushesOf<live::S2C_GetPassportData>().at(0).passportlist(0);
  EXPECT_EQ(data.status(), 1);
  // The second season begins where the first ended, not at the moment of entry, so it ends two
  // seasons after the creation. The purchase, the claims and the points of the first do not carry
  // over, and the points item itself is gone from the role.
  EXPECT_EQ(data.time(), kNoon + 2 * kSeason);
  EXPECT_EQ(data.isbuy(), 0);
  EXPECT_EQ(data.point(), 0);
  EXPECT_THAT(Statuses(data.rewardinfos()), ElementsAre(Pair(41, 0), Pair(42, 0), Pair(43, 0)));
  EXPECT_EQ(Held(kPassportPoints), 0);
}

// A role made in Berlin's winter, in local seconds, has its seasons counted in UTC from that very moment: the summer
// time of the day a season is asked for moves no end by an hour.
TEST(PassportSeasons, EndAtTheSameUtcTimeAcrossSummerTime) {
  // Declared first, so the zone is set before the clock and the host are made and is restored
  // after they are gone.
  const ScopedTimeZone zone("Europe/Berlin");
  files::TemporaryFolder folder;
  Clock clock;
  clock.StartStepping(kNoon);
  clock.FollowZone();
  GameHost host(Content(), clock,
                ServerSettings{
                    .dataFolder = folder.Path(), .seed = 1, .passwordStrength = simserver::PasswordStrength::ForTests});
  simserver::SRolePlayer& player = *host.players.GetPlayerFromDB(host.players.CreatePlayer(7).Id());
  player.CreateTime("ash");
  // Seven seasons on, well into the summer.
  clock.Step(7.0 * kSeason / 1000 + 3600);
  Play play(player, host);
  host.services.Enter(play.player);
  const auto data = PushesOf<live::S2C_GetPassportData>(play.player);
  ASSERT_EQ(data.size(), 1u);
  // Seven seasons and one hour after the creation the eighth season runs, so its end is 8 *
  // kSeason after kNoon. If summer time leaked into the count, the end would be off by 3,600,000
  // milliseconds.
  EXPECT_EQ(data[0].passportlist(0).time(), kNoon + 8 * kSeason);
}

}  // namespace
}  // namespace emberwick::localserver
