// The spending limits of minors and the price texts of the pay table.
#include "game/pay/pay_recharge_manager.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/shops.h"
#include "support/game_tables_test.h"

namespace emberwick::game {
namespace {

class PayTest : public GameTablesTest {};

// The rows show two tiers of minors: from 8 to 15 a single purchase may reach 50 and the month
// 200, at 16 and 17 the caps are 100 and 400. The monthly check adds the price to what was already
// recharged: 150 + 50 = 200 passes, 151 + 50 = 201 is refused. Under 8 even a price of 0 is
// refused, and from 18 on no cap applies.
TEST_F(PayTest, MinorsAreHeldToTheirSingleAndMonthlyCapsWhichAreInclusive) {
  const std::string none;
  const std::string underEight = "本游戏不为未满8周岁的用户提供游戏充值服务";
  const std::string younger = "8周岁以上未满16周岁的用户";
  const std::string shaoNian = "16周岁以上未满18周岁的用户";
  const std::string monthly = "您已超出支付上限";
  const struct {
    int32_t age, price, recharged;
    // Bound to the strings above, which must outlive the table; `none` marks a row that expects no
    // refusal.
    const std::string& refusal;
  } kCases[] = {
      {7, 1, 0, underEight},    {8, 50, 150, none},     {8, 51, 0, younger},     {15, 50, 151, monthly},
      {16, 100, 300, none},     {17, 101, 0, shaoNian}, {16, 100, 301, monthly}, {18, 5000, 100000, none},
      {30, INT32_MAX, 0, none}, {0, 0, 0, underEight},
  };
  for (const auto& one : kCases) {
    const std::optional<std::string> refusal = MinorsRefusal(one.age, one.price, one.recharged);
    if (one.refusal.empty()) {
      EXPECT_FALSE(refusal) << one.age << " " << one.price << " " << one.recharged;
    } else {
      // Has to stop the test on failure, because the next line dereferences the optional.
      ASSERT_TRUE(refusal) << one.age << " " << one.price << " " << one.recharged;
      EXPECT_THAT(*refusal, testing::HasSubstr(one.refusal)) << one.age << " " << one.price;
    }
  }
}

// The price of 648 lies above both single caps for minors, so the purchase would not fit an age
// below 18.
TEST_F(PayTest, ARoleWhoseAgeWasNeverReportedCountsAsAnAdult) {
  EXPECT_EQ(RolePlayerManager::Instance().RoleData().Age, 18);
  EXPECT_TRUE(PayRechargeManager::Instance().BuyPayItem(1001, 648));
}

TEST_F(PayTest, EachLanguagePricesInItsCurrencyWithItsSign) {
  using framework::ELanguageType;
  PayRechargeManager::Instance().Init();
  const PayItemData* pack = PayRechargeManager::Instance().GetPayItemData(1001);
  ASSERT_NE(pack, nullptr);
  const struct {
    ELanguageType language;
    EPayCurrency currency;
    std::string sign;
  } kCases[] = {
      {ELanguageType::zh_cn, EPayCurrency::CNY, "元"},  {ELanguageType::zh_tra, EPayCurrency::HKD, "HK$"},
      {ELanguageType::english, EPayCurrency::USD, "$"}, {ELanguageType::japan, EPayCurrency::JPY, "￡"},
      {ELanguageType::korea, EPayCurrency::KRW, "₩"},   {ELanguageType(9), EPayCurrency::CNY, "元"},
  };
  // The last row casts 9, which is no listed language, and falls back to CNY.
  for (const auto& one : kCases) {
    EXPECT_EQ(GetCurrencyTypeByLanguage(one.language), one.currency);
    EXPECT_EQ(GetCurrencyIdentification(one.currency), one.sign);
    EXPECT_GT(pack->GetCurrencyValue(one.currency), 0);
  }
  // A currency value without a sign of its own gets ¥, which differs from the 元 that CNY itself
  // has.
  EXPECT_EQ(GetCurrencyIdentification(EPayCurrency(0)), "¥");
  EXPECT_EQ(GetCurrencyIdentification(EPayCurrency(13)), "¥");
  EXPECT_EQ(pack->GetCurrencyValue(EPayCurrency::THB), 0);

  // The text follows the language set at the time of the call, so the same pack gives two texts;
  // the sign stands behind the number in both.
  framework::LocalizationManager::Instance().SetCureentLanguage(ELanguageType::zh_cn);
  EXPECT_EQ(pack->GetCurrencyValueWithId(), "6元");
  framework::LocalizationManager::Instance().SetCureentLanguage(ELanguageType::english);
  EXPECT_EQ(pack->GetCurrencyValueWithId(), "0.99$");
}

TEST_F(PayTest, AnEmptyPackListChangesNothingAndAListWithoutKnownPacksClearsIt) {
  PayRechargeManager& pay = PayRechargeManager::Instance();
  // Pack 101 is listed twice but kept once, hence two packs from three entries, with 102 still
  // first.
  live::S2C_GetDiamonShopList list;
  auto& first = *list.add_itemdata();
  first.set_id(102);
  first.set_isfirstpay(1);
  list.add_itemdata()->set_id(101);
  list.add_itemdata()->set_id(101);
  pay.OnDiamondShopList(list);
  const auto packs = pay.GetDataList();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0]->Id, 102);
  EXPECT_TRUE(packs[0]->IsAlreadyFirstPay);
  EXPECT_FALSE(packs[1]->IsAlreadyFirstPay);
  EXPECT_EQ(packs[0]->PayId(), 1002);

  pay.OnDiamondShopList(live::S2C_GetDiamonShopList());
  EXPECT_EQ(pay.GetDataList().size(), 2u);
  // This list is not empty, so it replaces the packs, and its one unknown id leaves nothing
  // behind.
  live::S2C_GetDiamonShopList unknown;
  unknown.add_itemdata()->set_id(404);
  pay.OnDiamondShopList(unknown);
  EXPECT_TRUE(pay.GetDataList().empty());
}

}  // namespace
}  // namespace emberwick::game
