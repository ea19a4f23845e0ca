// The gem packs' credit and the loopback host's daily shop, as their rules are written.
#include "protocol/legacy/shops.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/rules_fixture.h"
#include "simserver/shops/daily_limit_shop.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using testing::ElementsAre;

class ShopsTest : public RulesTest {
 protected:
  // The shop reads its rows from the player's tables, which the base class has set up by the time
  // this body runs.
  ShopsTest() { shop.OnInit(player.Tables().TbGlobalShop(), random); }

  // The fixed seed repeats the same draws on each run.
  Random random{3};
  SDailyLimitShop shop;
};

TEST_F(ShopsTest, APackPaysItsBonusOnlyTheFirstTimeEvenAfterAReload) {
  // The pack holds 60 gems and a bonus of 60: the first purchase pays 120, the second 60 more, 180
  // in all.
  ASSERT_TRUE(RechargePayBuy(player, kGemPack));
  EXPECT_EQ(player.GetItemNumber(kGems), 120);
  Reload();
  ASSERT_TRUE(RechargePayBuy(player, kGemPack));
  EXPECT_EQ(player.GetItemNumber(kGems), 180);
  EXPECT_FALSE(RechargePayBuy(player, 404));
  EXPECT_EQ(player.GetItemNumber(kGems), 180);

  const auto list = BuildMessageData(player);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Id, kGemPack);
  // 1 marks a pack whose first payment has been made, 0 one never bought.
  EXPECT_EQ(list[0].isFirstPay, 1);
  EXPECT_EQ(list[1].isFirstPay, 0);
}

TEST_F(ShopsTest, ASavedPackListedTwiceKeepsOneRecordFlaggedAsTheLastSays) {
  SPayRechargeMgr bought;
  bought.LoadData({.PayInfos = {{kGemPack, 1}, {kGemPack, 0}}});
  ASSERT_EQ(bought.GetDBData().PayInfos.size(), 1u);
  EXPECT_FALSE(bought.GetPayData(kGemPack)->IsFirstPay);
}

TEST_F(ShopsTest, EachGroupOffersOneOfItsRowsAndAGroupOfOneNeverChanges) {
  // An ordered set, so the check below can list both ids in rising order however the draws fell.
  std::set<int32_t> drawn;
  for (int i = 0; i < 40; ++i) {
    shop.RefreshItem();
    const auto offers = shop.Offers();
    ASSERT_EQ(offers.size(), 2u) << "row 24 is not of the daily shop";
    EXPECT_EQ(offers[0], kOreForGems);
    drawn.insert(offers[1]);
  }
  EXPECT_THAT(drawn, ElementsAre(kOreForGold, kOreForWood));
}

TEST_F(ShopsTest, APurchaseTakesThePriceGrantsTheGoodsAndCountsNothing) {
  player.AddItem(kGems, 20, false);
  EXPECT_EQ(shop.BuyItem(kOreForGems, &player), 0);
  EXPECT_EQ(shop.BuyItem(kOreForGems, &player), 0);
  EXPECT_EQ(player.GetItemNumber(kGems), 0);
  EXPECT_EQ(player.GetItemNumber(kOre), 2);
  // Two were bought against a row limit of 2 a day, yet the count shown stays 0.
  EXPECT_EQ(shop.BuildData().itemdata(0).buytime(), 0);
}

TEST_F(ShopsTest, ARefusedPurchaseTakesNothing) {
  const int32_t offered = shop.Offers()[1];
  const int32_t other = offered == kOreForGold ? kOreForWood : kOreForGold;
  // One short of either price, 5 gold or 3 wood, so whichever row was drawn cannot be paid.
  player.AddItem(kGold, 4, false);
  player.AddItem(kWood, 2, false);
  EXPECT_EQ(shop.BuyItem(other, &player), SDailyLimitShop::kNotOnSale);
  EXPECT_EQ(shop.BuyItem(kNotDaily, &player), SDailyLimitShop::kNotOnSale);
  // Without a player the answer is the same as for a row not on offer.
  EXPECT_EQ(shop.BuyItem(kOreForGems, nullptr), SDailyLimitShop::kNotOnSale);
  EXPECT_EQ(shop.BuyItem(kOreForGems, &player), SErrorCode::DailyShopRealMoneyNotEnough);
  EXPECT_EQ(shop.BuyItem(offered, &player),
            offered == kOreForGold ? SErrorCode::DailyShopCoinMoneyNotEnough : SErrorCode::DailyShopNeedItemNotEnough);
  EXPECT_EQ(player.GetItemNumber(kGold), 4);
  EXPECT_EQ(player.GetItemNumber(kWood), 2);
  EXPECT_EQ(player.GetItemNumber(kOre), 0);
}

}  // namespace
}  // namespace emberwick::simserver
