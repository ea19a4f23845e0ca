// Gem packs through the sandbox store, the monthly recharge total, and the live daily shop of each role.
#include <gmock/gmock.h>

#include "localserver/one_role_host.h"
#include "localserver/rules/rules.h"
#include "protocol/live/role.h"
#include "protocol/live/shops.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::ElementsAre;

constexpr int64_t kMidnightOf1January = 1'704'067'200'000;  // 2024, UTC, the server's zone.
// In milliseconds, like the constant above, whereas clock.Step takes seconds.
constexpr int64_t kDay = int64_t{24} * 3600 * 1000;

live::C2S_DiamondShopBuy BuyPack(int32_t packId) {
  live::C2S_DiamondShopBuy request;
  request.set_itemid(packId);
  return request;
}

live::C2S_DailyLimitShopBuyItem BuyOffer(int32_t shopId) {
  live::C2S_DailyLimitShopBuyItem request;
  request.set_id(shopId);
  return request;
}

// The host's services for one role of the small game, reached without a connection, from noon on 1 January.
class ShopServicesTest : public OneRoleHost {
 protected:
  // A start at noon lets a step of 12 hours land on midnight. Derived fixtures pass another
  // PayOrders to change what becomes of a placed order.
  explicit ShopServicesTest(PayOrders orders = PayOrders::Settle)
      : OneRoleHost(kMidnightOf1January + kDay / 2, orders) {}

  // Goes through `play` at each call instead of keeping a reference across a Reload.
  int64_t Gems() { return play->player.GetItemNumber(kGems); }
};

TEST_F(ShopServicesTest, APackPaysItsBonusOnceAndThePushesComeInTheirOrder) {
  EXPECT_EQ(Apply(BuyPack(kGemPack)), 0);
  EXPECT_THAT(Pushed(),
              ElementsAre("S2C_PayOrderData", "S2C_CurrencyChange", "S2C_RoleProperty", "S2C_GetDiamonShopList"));
  // The pack's own 60 gems and a bonus of 60. The second buy adds only 60, for 180, even though
  // the role was reloaded in between.
  EXPECT_EQ(Gems(), 120);
  Reload();
  EXPECT_EQ(Apply(BuyPack(kGemPack)), 0);
  const auto lists = PushesOf<live::S2C_GetDiamonShopList>();
  EXPECT_EQ(Gems(), 180);
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].itemdata_size(), 2);
  // One pack was bought twice and the other never, so just one of the two rows carries the flag:
  // it is kept for each pack.
  EXPECT_EQ(lists[0].itemdata(0).isfirstpay(), 1);
  EXPECT_EQ(lists[0].itemdata(1).isfirstpay(), 0);
  EXPECT_TRUE(simserver::PayOrders(play->player).empty());
}

TEST_F(ShopServicesTest, AnUnknownPackIsRefusedAndChangesNothing) {
  EXPECT_EQ(Apply(BuyPack(404)), ErrorCode::ERR_DiamondItemIdNotFound);
  // The refusal comes before any order is announced; a declined payment, by contrast, still pushes
  // S2C_PayOrderData.
  EXPECT_THAT(Pushed(), testing::IsEmpty());
  EXPECT_EQ(Gems(), 0);
}

TEST_F(ShopServicesTest, TheRechargeTotalCountsOneCalendarMonth) {
  Apply(BuyPack(kGemPack));
  Apply(BuyPack(kBigGemPack));
  // The total after both buys: 6 for the small pack, as the last line of this test shows, and 30
  // for the big one.
  EXPECT_EQ(PushesOf<live::S2C_RoleProperty>().back().property_value(), 36);
  // Thirty days on it is still January, so the total must stay. It is the calendar month that ends
  // it, not a span of days.
  clock.Step(30 * 24 * 3600.0);  // 31 January.
  host->services.Enter(play->player);
  EXPECT_EQ(PushesOf<live::S2C_RoleProperty>().back().property_value(), 36);
  clock.Step(24 * 3600.0);  // 1 February.
  // The entry itself pushes the new total, so the role sees 0 without buying anything.
  host->services.Enter(play->player);
  EXPECT_EQ(PushesOf<live::S2C_RoleProperty>().back().property_value(), 0);
  Apply(BuyPack(kGemPack));
  EXPECT_EQ(PushesOf<live::S2C_RoleProperty>().back().property_value(), 6);
}

class HeldOrdersTest : public ShopServicesTest {
 protected:
  // Under Hold a buy succeeds and places its order, but the gems come only with Confirm.
  HeldOrdersTest() : ShopServicesTest(PayOrders::Hold) {}
};

TEST_F(HeldOrdersTest, AHeldOrderStaysPendingAndIsSettledOnceForItsOwnRoleAlone) {
  SandboxStore& store = host->services.store;
  std::vector<std::tuple<int64_t, int64_t, OrderStep>> record;
  // Set before the buy, so that the Placed step is recorded too.
  store.SetRecord([&](int64_t role, const simserver::DBPayOrder& order, OrderStep step) {
    record.emplace_back(role, order.OrderId, step);
  });
  EXPECT_EQ(Apply(BuyPack(kGemPack)), 0);
  const auto orders = PushesOf<live::S2C_PayOrderData>();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].payid(), 1);
  EXPECT_TRUE(orders[0].callurl().empty());
  EXPECT_EQ(Gems(), 0);
  // The pending order belongs to the role's saved state and must still be there after the reload.
  Reload();
  ASSERT_EQ(simserver::PayOrders(play->player).size(), 1u);

  simserver::SRolePlayer& stranger = *host->players.GetPlayerFromDB(host->players.CreatePlayer(8).Id());
  // The order id alone is not enough: another role that confirms it is refused and gets nothing.
  EXPECT_FALSE(store.Confirm(stranger, orders[0].orderid()));
  EXPECT_EQ(stranger.GetItemNumber(kGems), 0);
  EXPECT_TRUE(store.Confirm(play->player, orders[0].orderid()));
  // A second Confirm finds nothing left to settle, so the gems stay at 120, which is the pack with
  // its first bonus.
  EXPECT_FALSE(store.Confirm(play->player, orders[0].orderid()));
  EXPECT_EQ(Gems(), 120);
  const int64_t order = orders[0].orderid();
  // Three calls to Confirm leave a single Settled entry: the refused ones are not recorded.
  EXPECT_THAT(record,
              ElementsAre(std::tuple(roleId, order, OrderStep::Placed), std::tuple(roleId, order, OrderStep::Settled)));
}

class RefusedOrdersTest : public ShopServicesTest {
 protected:
  RefusedOrdersTest() : ShopServicesTest(PayOrders::Refuse) {}
};

TEST_F(RefusedOrdersTest, ARefusedOrderGrantsNothingAndAnswersTheFailure) {
  EXPECT_EQ(Apply(BuyPack(kGemPack)), kPaymentDeclined);
  // The order is announced, but no currency, recharge total or shop list follows, and no order
  // stays pending.
  EXPECT_THAT(Pushed(), ElementsAre("S2C_PayOrderData"));
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(simserver::PayOrders(play->player).empty());
}

class DailyShopTest : public ShopServicesTest {
 protected:
  // The offers are read from the pushes, and `at` throws when none came, so a missing push fails
  // the test at once.
  live::S2C_DailyLimitShopData Offers() {
    Apply(live::C2S_DailyLimitShopData());
    return PushesOf<live::S2C_DailyLimitShopData>().at(0);
  }

  // The reply's code and, on success, its row.
  std::pair<int32_t, live::S2C_ShopItemData> Buy(int32_t shopId) {
    // The row is copied into the returned pair and so outlives this local reply.
    live::S2C_DailyLimitShopBuyItem reply;
    const int32_t error = Apply(BuyOffer(shopId), &reply);
    return {error, reply.itemdata()};
  }
};

TEST_F(DailyShopTest, EachGroupOffersOneRowUntilTheNextMidnight) {
  const auto data = Offers();
  EXPECT_EQ(data.endtime(), kMidnightOf1January + kDay);
  ASSERT_EQ(data.itemdata_size(), 2);
  EXPECT_EQ(data.itemdata(0).id(), kOreForGems);
  EXPECT_EQ(data.itemdata(0).itemid(), kOreForGems);
  // The second group has two rows to draw from and either is right, so the test does not depend on
  // the draw.
  EXPECT_THAT(data.itemdata(1).id(), testing::AnyOf(kOreForGold, kOreForWood));
}

TEST_F(DailyShopTest, TheDailyLimitHoldsOverRefreshesAndRestartsUntilMidnight) {
  play->player.AddItem(kGems, 100, false);
  Offers();
  // The count in the row is the day's total after the buy, and 2 is the limit.
  for (int32_t count : {1, 2}) {
    const auto [error, item] = Buy(kOreForGems);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(item.id(), kOreForGems);
    EXPECT_EQ(item.itemid(), kOreForGems);
    EXPECT_EQ(item.buycount(), count);
  }
  EXPECT_EQ(Buy(kOreForGems).first, kInvalidRequest);
  // Neither a refresh of the shop nor a reload of the role may give the bought count back.
  Apply(live::C2S_DailyLimitShopRefresh());
  Reload();
  EXPECT_EQ(Buy(kOreForGems).first, kInvalidRequest);
  EXPECT_EQ(Offers().itemdata(0).buycount(), 2);
  // Two buys at 10 gems each; the refused ones cost nothing.
  EXPECT_EQ(Gems(), 80);
  EXPECT_EQ(play->player.GetItemNumber(kOre), 2);

  // From noon to exactly midnight: the new day begins at that instant, with the count at 0 and the
  // end one day later.
  clock.Step(12 * 3600.0);
  const auto nextDay = Offers();
  EXPECT_EQ(nextDay.endtime(), kMidnightOf1January + 2 * kDay);
  EXPECT_EQ(nextDay.itemdata(0).buycount(), 0);
  EXPECT_EQ(Buy(kOreForGems).first, 0);
}

TEST_F(DailyShopTest, ABuyIsRefusedForWhatIsNotOnSaleOrCannotBePaid) {
  // Which of the two rows is on sale is drawn, so the other one is worked out from it.
  const int32_t unlimited = Offers().itemdata(1).id();
  const int32_t notOffered = unlimited == kOreForGold ? kOreForWood : kOreForGold;
  // Each amount is too small for one buy; the gems, for example, are one short of the price of 10.
  play->player.AddItem(kGems, 9, false);
  play->player.AddItem(kGold, 4, false);
  play->player.AddItem(kWood, 2, false);
  EXPECT_EQ(Buy(kNotDaily).first, kInvalidRequest);
  EXPECT_EQ(Buy(notOffered).first, kInvalidRequest);
  EXPECT_EQ(Buy(404).first, kInvalidRequest);
  EXPECT_EQ(Buy(kOreForGems).first, ErrorCode::DailyShopRealMoneyNotEnough);
  // The error names what is lacking, so it depends on whether the drawn row asks for gold or wood.
  const int32_t shortOf =
      unlimited == kOreForGold ? ErrorCode::DailyShopCoinMoneyNotEnough : ErrorCode::DailyShopNeedItemNotEnough;
  EXPECT_EQ(Buy(unlimited).first, shortOf);
  // A refused buy neither takes the payment nor gives the ore.
  EXPECT_EQ(Gems(), 9);
  EXPECT_EQ(play->player.GetItemNumber(kOre), 0);
}

}  // namespace
}  // namespace emberwick::localserver
