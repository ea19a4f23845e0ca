// The first gifts and the special gifts through the sandbox store: the order of their answers, what they grant, and
// what a role keeps.
#include <gmock/gmock.h>

#include "localserver/one_role_host.h"
#include "localserver/rules/rules.h"
#include "protocol/live/gifts.h"
#include "protocol/live/main_levels.h"
#include "protocol/live/shops.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;

constexpr int64_t kNoonOf1January = 1'704'110'400'000;  // 2024, UTC.

live::C2S_FirstGift_Buy BuyFirst(int32_t giftId) {
  live::C2S_FirstGift_Buy request;
  request.set_giftid(giftId);
  return request;
}

live::C2S_SpecialGiftBuy BuySpecial(int32_t giftId) {
  live::C2S_SpecialGiftBuy request;
  request.set_giftid(giftId);
  return request;
}

// Applies requests straight to the rules, with the pushes gathered in the role's outbox. Reading
// the pushes takes them away, so each check sees what came since the last one.
class GiftServicesTest : public OneRoleHost {
 protected:
  // Orders are settled at once by default; the derived fixtures pass another way for the store to
  // treat them.
  GiftServicesTest() : GiftServicesTest(PayOrders::Settle) {}
  explicit GiftServicesTest(PayOrders orders) : OneRoleHost(kNoonOf1January, orders) {
    host->services.Enter(play->player);
    // Drops what entering pushed, so that the first check of a test sees its own pushes alone.
    play->player.TakeOutbox();
  }

  // The answer comes as a push, not as a reply. Returns the offered gift, 0 when the chain is
  // finished, or -1 when there was not exactly one answer, so a missing push cannot pass for an
  // empty offer.
  int32_t OfferedFirstGift() {
    EXPECT_EQ(Apply(live::C2S_GetFirstGiftData{}), kAnsweredByPush);
    const auto offers = PushesOf<live::S2C_GetFirstGiftData>();
    return offers.size() == 1 ? offers[0].giftid() : -1;
  }

  // Unlike the first gifts, the list comes back in the reply itself, with code 0.
  std::vector<int32_t> ListedSpecialGifts() {
    live::S2C_SpecialGiftData reply;
    EXPECT_EQ(Apply(live::C2S_SpecialGiftData{}, &reply), 0);
    std::vector<int32_t> ids;
    for (const auto& gift : reply.giftinfolist()) ids.push_back(gift.giftid());
    return ids;
  }

  // Wins chapter 1 and takes its reward, which opens chapter 2.
  void FinishChapterOne() {
    // Completes the levels directly, without battle reports. Their pushes are dropped, so those
    // left afterwards come from taking the chapter's reward.
    for (const int32_t level : {1, 2, 3}) simserver::LevelMgr(play->player).OnFightComplete(1, level, 0);
    play->player.TakeOutbox();
    live::C2S_GetChapterReward request;
    request.set_chapterid(1);
    live::S2C_GetChapterReward reply;
    // A failed assertion here ends this helper but not the test that called it.
    ASSERT_EQ(Apply(request, &reply), 0);
  }
};

TEST_F(GiftServicesTest, TheFirstGiftsAreOfferedInTheirChainAndNothingAfterTheLast) {
  EXPECT_EQ(OfferedFirstGift(), kFirstGift);
  EXPECT_EQ(Apply(BuyFirst(kFirstGift)), kAnsweredByPush);
  // The order matters to the client: the payment order first, then what was granted, then the
  // answer to the buy, and last the next offer.
  EXPECT_THAT(Pushed(), ElementsAre("S2C_PayOrderData", "S2C_CurrencyChange", "S2C_RoleProperty", "S2C_FirstGift_Buy",
                                    "S2C_GetFirstGiftData"));
  EXPECT_EQ(play->player.GetItemNumber(kGems), 100);
  // Loading the role from its file shows that the purchase was saved and not just held in memory.
  Reload();
  EXPECT_EQ(OfferedFirstGift(), kLastFirstGift);
  EXPECT_EQ(Apply(BuyFirst(kLastFirstGift)), kAnsweredByPush);
  // Buying the last gift still pushes an offer, with gift id 0 to say that nothing follows.
  const auto offers = PushesOf<live::S2C_GetFirstGiftData>();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].giftid(), 0);
  EXPECT_EQ(play->player.GetItemNumber(kGold), 50);
  EXPECT_EQ(OfferedFirstGift(), 0);
}

TEST_F(GiftServicesTest, AFirstGiftOtherThanTheOfferIsRefusedWithoutAnOrder) {
  const struct {
    int32_t giftId;
    int32_t error;
  } cases[] = {
      {kLastFirstGift, ErrorCode::ERR_FirstGift_PreGiftNotBuy},
      {404, ErrorCode::ERR_FirstGift_IdInvalid},
  };
  // These refusals are returned as the code itself, not as a push, and come before any payment
  // order is opened.
  for (const auto& [giftId, error] : cases) {
    EXPECT_EQ(Apply(BuyFirst(giftId)), error) << giftId;
    EXPECT_THAT(Pushed(), testing::IsEmpty());
  }
  Apply(BuyFirst(kFirstGift));
  Pushed();
  // Once bought, the gift gets an error of its own, and the gems stay at the 100 of the first
  // purchase.
  EXPECT_EQ(Apply(BuyFirst(kFirstGift)), ErrorCode::ERR_FirstGift_HasBuy);
  EXPECT_EQ(play->player.GetItemNumber(kGems), 100);
}

TEST_F(GiftServicesTest, ASpecialGiftIsOfferedOnceWhenItsTargetFirstHoldsAndGoesOnlyWhenBought) {
  // The level gift's target already holds for a new role, while the chapter gift waits for chapter
  // 2 to open.
  EXPECT_THAT(ListedSpecialGifts(), ElementsAre(kLevelGift));
  FinishChapterOne();
  const auto added = PushesOf<live::S2C_SpecialGiftAdd>();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].giftinfo().giftid(), kChapterGift);
  // The offer lasts one hour from the moment it is made; the clock has not moved since the start
  // of the test.
  EXPECT_EQ(added[0].giftinfo().endtime(), kNoonOf1January + 3600 * 1000);
  EXPECT_EQ(added[0].giftinfo().pid(), 2);
  ASSERT_EQ(added[0].giftinfo().itemlist_size(), 1);
  EXPECT_EQ(added[0].giftinfo().itemlist(0).count(), 90);

  // Lapsed, it is still listed, and the client leaves it out of the strip; it is not offered again.
  clock.Step(7200);
  Reload();
  EXPECT_THAT(ListedSpecialGifts(), ElementsAre(kLevelGift, kChapterGift));
  // Being listed is not enough to be sold: the buy checks the end time and answers with an error
  // in its push.
  EXPECT_EQ(Apply(BuySpecial(kChapterGift)), kAnsweredByPush);
  const auto lapsed = PushesOf<live::S2C_SpecialGiftBuy>();
  ASSERT_EQ(lapsed.size(), 1u);
  EXPECT_EQ(lapsed[0].error(), ErrorCode::ERR_SpecialGiftNotExist);
}

TEST_F(GiftServicesTest, ABoughtSpecialGiftAnswersBeforeItsWithdrawalAndIsNeverSoldAgain) {
  ListedSpecialGifts();
  EXPECT_EQ(Apply(BuySpecial(kLevelGift)), kAnsweredByPush);
  EXPECT_THAT(Pushed(), ElementsAre("S2C_PayOrderData", "S2C_CurrencyChange", "S2C_RoleProperty", "S2C_SpecialGiftBuy",
                                    "S2C_SpecialGiftRemove"));
  EXPECT_EQ(play->player.GetItemNumber(kGems), 70);
  Reload();
  EXPECT_THAT(ListedSpecialGifts(), testing::IsEmpty());
  // The three cases are a gift already bought, one whose target was never met and an unknown id.
  // The last two get the same error.
  for (const int32_t giftId : {kLevelGift, kChapterGift, 404}) {
    EXPECT_EQ(Apply(BuySpecial(giftId)), kAnsweredByPush);
    const auto answers = PushesOf<live::S2C_SpecialGiftBuy>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error(),
              giftId == kLevelGift ? ErrorCode::ERR_SpecialGiftPurchased : ErrorCode::ERR_SpecialGiftNotExist);
  }
  // None of the three refused buys granted anything beyond the first 70.
  EXPECT_EQ(play->player.GetItemNumber(kGems), 70);
}

class DeclinedGiftsTest : public GiftServicesTest {
 protected:
  DeclinedGiftsTest() : GiftServicesTest(PayOrders::Refuse) {}
};

TEST_F(DeclinedGiftsTest, ADeclinedPaymentAnswersWithItsErrorAloneAndKeepsTheOffer) {
  EXPECT_EQ(Apply(BuyFirst(kFirstGift)), kAnsweredByPush);
  // A declined payment travels in the answer's error field, while the request itself still returns
  // kAnsweredByPush.
  const auto answers = PushesOf<live::S2C_FirstGift_Buy>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error(), kPaymentDeclined);
  EXPECT_EQ(OfferedFirstGift(), kFirstGift);

  ListedSpecialGifts();
  EXPECT_EQ(Apply(BuySpecial(kLevelGift)), kAnsweredByPush);
  // The order is announced before the store declines it, so its push comes even here. There is no
  // currency change and no withdrawal of the gift.
  EXPECT_THAT(Pushed(), ElementsAre("S2C_PayOrderData", "S2C_SpecialGiftBuy"));
  EXPECT_THAT(ListedSpecialGifts(), ElementsAre(kLevelGift));
  EXPECT_EQ(play->player.GetItemNumber(kGems), 0);
}

class HeldGiftsTest : public GiftServicesTest {
 protected:
  // Orders stay open until the test confirms them, which lets several buys pile up before any is
  // paid.
  HeldGiftsTest() : GiftServicesTest(PayOrders::Hold) {}
};

// Five buys of a gift once left five orders, and settling each charged it while only the first granted.
TEST_F(HeldGiftsTest, AGiftSoldOnceKeepsOneOpenOrderAndIsChargedOnce) {
  ListedSpecialGifts();
  std::vector<int64_t> orders;
  // Three rounds of two buys announce 6 orders, but a new order for a gift takes the place of its
  // open one, so 2 remain.
  for (int tap = 0; tap < 3; ++tap) {
    Apply(BuyFirst(kFirstGift));
    Apply(BuySpecial(kLevelGift));
    for (const auto& order : PushesOf<live::S2C_PayOrderData>()) orders.push_back(order.orderid());
  }
  ASSERT_EQ(orders.size(), 6u);
  EXPECT_EQ(simserver::PayOrders(play->player).size(), 2u) << "each new order replaces the open one";

  SandboxStore& store = host->services.store;
  // Confirms the replaced orders too. Just the two still open may charge and grant: 100 and 70
  // gems, and 6 for each on the month's count.
  for (const int64_t order : orders) store.Confirm(play->player, order);
  EXPECT_EQ(play->player.GetItemNumber(kGems), 100 + 70);
  EXPECT_EQ(MonthRechargeCount(play->player), 6 + 6);

  // Orders that an earlier run left open twice: the one settled after its gift was bought charges nothing.
  auto& pending = simserver::PayOrders(play->player);
  // Adds to the role's own list through a reference, past the buy request, which would refuse
  // gifts already bought. Removals made by Confirm show in the same list.
  pending.push_back(
      {.OrderId = 7, .PayId = 1, .Kind = static_cast<int32_t>(PayKind::SpecialGift), .ProductId = kLevelGift});
  pending.push_back(
      {.OrderId = 8, .PayId = 1, .Kind = static_cast<int32_t>(PayKind::FirstGift), .ProductId = kFirstGift});
  pending.push_back(
      {.OrderId = 9, .PayId = 1, .Kind = static_cast<int32_t>(PayKind::DiamondPack), .ProductId = kGemPack});
  for (const int64_t order : {7, 8}) EXPECT_FALSE(store.Confirm(play->player, order)) << order;
  EXPECT_TRUE(store.Confirm(play->player, 9)) << "a pack is bought again and again";
  // Of the three orders just the pack's adds its 6, taking the count from 12 to 18.
  EXPECT_EQ(MonthRechargeCount(play->player), 6 + 6 + 6);
  EXPECT_EQ(play->player.GetItemNumber(kGems), 100 + 70 + 120);
  // The two refused orders are gone as well, so they cannot be confirmed again later.
  EXPECT_TRUE(pending.empty());
}

}  // namespace
}  // namespace emberwick::localserver
