/*
 * Checks that what the shops sell has a price and that each real-money offer leads to a complete
 * pay row. CheckShopRules first checks the price tables themselves, then runs CheckPayIds over
 * seven tables whose rows point into TbPay. PricesOf serves both parts, so they agree on which
 * currencies count.
 */
#include <array>
#include <string_view>
#include <utility>

#include "config/generated/gifts.h"
#include "config/generated/payments.h"
#include "config/generated/shops.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

// Every price of a pay row, by the name of its column.
std::array<std::pair<std::string_view, float>, 9> PricesOf(const config::CfgPay& row) {
  // CheckPrices reports a bad price under the name given here, so it must match the column.
  return {{{"CNY", row.CNY},
           {"HKD", row.HKD},
           {"USD", row.USD},
           {"JPY", row.JPY},
           {"KRW", row.KRW},
           {"EUR", row.EUR},
           {"TWD", row.TWD},
           {"GBP", row.GBP},
           {"RUB", row.RUB}}};
}

bool IsPricedEverywhere(const config::CfgPay& row) {
  for (const auto& [currency, price] : PricesOf(row)) {
    // The negated test refuses NaN as well as 0 and less.
    if (!(price > 0)) return false;
  }
  return true;
}

// Whatever sells for real money needs a pay row that has its price in every currency, whichever language is on.
template <class Record>
void CheckPayId(const TableRules& rules, int payId, const Record& row, std::string_view field) {
  // An id of 0 or less names no pay row, so nothing is looked up.
  if (payId <= 0) return;
  const config::CfgPay* pay = rules.Tables().TbPay().GetOrDefault(payId);
  rules.Require(pay != nullptr, row, field, TableRules::NoSuchRow(config::TbPay::kIndex, payId));
  // Require does not stop on a null pay, hence the test. This lands on the row that sells;
  // CheckPrices reports the same gap on the pay row itself.
  if (pay) rules.Require(IsPricedEverywhere(*pay), row, field, "its pay row lacks a price in some currency");
}

// Record follows from the member pointer, so callers name only Tb. The pointer cannot tell its own
// name, so the column is given again as text: some tables spell it PayId, others Payid.
template <class Tb, class Record>
void CheckPayIds(const TableRules& rules, int Record::*field, std::string_view name) {
  for (const Record& row : rules.Tables().Get<Tb>().DataList()) CheckPayId(rules, row.*field, row, name);
}

void CheckPrices(const TableRules& rules) {
  for (const config::CfgPay& row : rules.Tables().TbPay().DataList()) {
    rules.Require(row.Money > 0, row, "Money", "a price must be above 0");
    for (const auto& [currency, price] : PricesOf(row)) {
      rules.Require(price > 0, row, currency, "a price must be above 0");
    }
  }
  for (const config::CfgDiamondShop& row : rules.Tables().TbDiamondShop().DataList()) {
    rules.Require(row.Money > 0, row, "Money", "a price must be above 0");
    rules.Require(row.ExtraGem >= 0, row, "ExtraGem", "must be at least 0");
  }
  for (const config::CfgGlobalShop& row : rules.Tables().TbGlobalShop().DataList()) {
    rules.Require(row.CostItems.Id > 0 && row.CostItems.Num > 0, row, "CostItems", "a cost must be above 0");
    rules.Require(row.Commodity.Id > 0 && row.Commodity.Num > 0, row, "Commodity", "must sell at least 1");
  }
}

}  // namespace

void CheckShopRules(const TableRules& rules) {
  CheckPrices(rules);
  CheckPayIds<config::TbDiamondShop>(rules, &config::CfgDiamondShop::PayId, "PayId");
  CheckPayIds<config::TbPassportBase>(rules, &config::CfgPassportBase::Payid, "Payid");
  CheckPayIds<config::TbFirstGift>(rules, &config::CfgFirstGift::Payid, "Payid");
  CheckPayIds<config::TbGrowthGift>(rules, &config::CfgGrowthGift::PayId, "PayId");
  CheckPayIds<config::TbCherishGift>(rules, &config::CfgCherishGift::PayId, "PayId");
  CheckPayIds<config::TbMonthCard>(rules, &config::CfgMonthCard::Payid, "Payid");
  CheckPayIds<config::TbSpecialGiftPack>(rules, &config::CfgSpecialGiftPack::PayId, "PayId");
}

}  // namespace emberwick::content
