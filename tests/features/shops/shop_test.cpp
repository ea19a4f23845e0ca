// The daily shop's purchase check and list, and the gem cell's arithmetic.
#include "features/shops/daily_limit_shop_manager.h"
#include "features/shops/ui/daily_limit_panel_view.h"
#include "features/shops/ui/diamond_shop_view.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/shops.h"
#include "support/game_tables_test.h"

namespace emberwick::shops {
namespace {

// RealMoney pays an offer priced in kGem and GoldMoney one priced in kGold. An offer priced in
// anything else leaves both balances at 0.
constexpr int32_t kGem = 99990002;
constexpr int32_t kGold = 99990001;
constexpr int32_t kOffer = 1301;

class ShopTest : public GameTablesTest {
 protected:
  // Each pair is an offer's id and the count already bought. The id is sent as both id and itemid,
  // since a buy reply names its row by itemid.
  static void List(std::initializer_list<std::pair<int32_t, int32_t>> offers, int64_t endTime = 0) {
    live::S2C_DailyLimitShopData message;
    for (const auto& [id, bought] : offers) {
      auto& entry = *message.add_itemdata();
      entry.set_id(id);
      entry.set_itemid(id);
      entry.set_buycount(bought);
    }
    message.set_endtime(endTime);
    Shop().StoreList(message);
  }

  static DailyLimitShopManager& Shop() { return DailyLimitShopManager::Instance(); }
  static game::RoleData& Role() { return game::RolePlayerManager::Instance().RoleData(); }
};

// A limit of 0 or -1 sets no limit, so 40 bought still allows another. The 200101 case puts its 5
// held into neither balance and is refused.
TEST_F(ShopTest, APurchaseNeedsThePriceFirstAndThenWhatIsLeftOfTheLimit) {
  const struct {
    int32_t cost, price, limit, bought;
    int64_t held;
    bool canBuy;
  } kCases[] = {
      {kGem, 100, 3, 0, 99, false}, {kGem, 100, 3, 0, 100, true}, {kGem, 100, 3, 3, 100, false},
      {kGem, 100, 3, 3, 99, false}, {kGold, 50, 0, 40, 50, true}, {kGold, 50, -1, 40, 50, true},
      {kGold, 50, 2, 1, 49, false}, {200101, 5, 2, 1, 5, false},
  };
  for (const auto& one : kCases) {
    // The config row changes before the list is stored, so whatever StoreList takes from it is
    // this case's price and limit.
    EditRow<config::TbGlobalShop>(kOffer, [&](config::CfgGlobalShop& row) {
      row.CostItems.Id = one.cost;
      row.CostItems.Num = one.price;
      row.PurchaseTimesDaily = one.limit;
    });
    List({{kOffer, one.bought}});
    Role().RealMoney = one.cost == kGem ? one.held : 0;
    Role().GoldMoney = one.cost == kGold ? one.held : 0;
    EXPECT_EQ(Shop().CheckCanBuy(kOffer), one.canBuy) << one.cost << " " << one.price << " " << one.bought;
  }
  EXPECT_FALSE(Shop().CheckCanBuy(404));
}

TEST_F(ShopTest, EveryListReplacesTheLastAndARepeatedRowKeepsItsLastCount) {
  // The message carries neither limit nor price, so the 2 and the 500 expected below come from the
  // config table. Offer 1101 comes twice and keeps its first place with the later count.
  List({{1101, 1}, {1201, 0}, {1101, 2}}, 1'000);
  const auto rows = Shop().GetDataList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Id, 1101);
  EXPECT_EQ(rows[0]->AlreadyBuyCount, 2);
  EXPECT_EQ(rows[0]->LimitCount, 2);
  EXPECT_EQ(rows[1]->costPropData.Number(), 500);
  EXPECT_EQ(Shop().EndTime, 1'000);
  List({});
  EXPECT_TRUE(Shop().GetDataList().empty());
}

// A success opens the reward popup, which the shop journey plays.
TEST_F(ShopTest, ARefusedBuyReplyCountsNothing) {
  List({{1101, 0}});
  live::S2C_DailyLimitShopBuyItem reply;
  reply.mutable_itemdata()->set_itemid(1101);
  reply.mutable_itemdata()->set_buycount(1);
  // The reply carries a count of 1, which must stay out of the row for a positive error and a
  // negative one alike.
  reply.set_error(200081);
  Shop().OnBuyReply(reply);
  EXPECT_EQ(Shop().GetData(1101)->AlreadyBuyCount, 0);
  reply.set_error(-1);
  Shop().OnBuyReply(reply);
  EXPECT_EQ(Shop().GetData(1101)->AlreadyBuyCount, 0);
}

TEST_F(ShopTest, CellsShowTheFirstPurchaseShareAndTheTypeNamesThatExist) {
  // The share is (base + bonus) * 100 / base, rounded down: 7 and 1 give 800 / 7 = 114. A base of
  // 0 gives 0 instead of a division by zero.
  EXPECT_EQ(FirstPurchaseShare(60, 60), 200);
  EXPECT_EQ(FirstPurchaseShare(300, 30), 110);
  EXPECT_EQ(FirstPurchaseShare(7, 1), 114);
  EXPECT_EQ(FirstPurchaseShare(0, 5), 0);
  EXPECT_EQ(ItemTypeNameKey(1), "item_type_name1");
  EXPECT_EQ(ItemTypeNameKey(11), "item_type_name11");
  EXPECT_EQ(ItemTypeNameKey(5), "");
}

}  // namespace
}  // namespace emberwick::shops
