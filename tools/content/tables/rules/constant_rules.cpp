/*
 * Checks the constants that the game reads by id, in one pass over TbConstDefine. Two rows must
 * exist. The others are judged only when present, by a switch that knows how many values a
 * constant needs and which of them are ids in other tables. A constant without a case passes
 * unchecked.
 */
#include <fmt/core.h>

#include <algorithm>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/heroes.h"
#include "config/generated/items.h"
#include "config/generated/scenes.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {

namespace constant = config::constant;

void CheckConstantRules(const TableRules& rules) {
  rules.RequireRow<config::TbConstDefine>(constant::kMaxBattleLevel);
  rules.RequireRow<config::TbConstDefine>(constant::kHeroCardsPerDraw);
  const config::TbConstDefine& constants = rules.Tables().TbConstDefine();
  // Looked up before the loop, because the two battle level constants are measured against it
  // wherever their rows stand.
  const config::CfgConstDefine* maxLevel = constants.GetOrDefault(constant::kMaxBattleLevel);

  for (const config::CfgConstDefine& row : constants.DataList()) {
    const auto requireValues = [&](int count) {
      // std::ssize is signed, so it compares correctly with an int count that may be 0 or
      // negative.
      rules.Require(std::ssize(row.ValueList) >= count, row, "ValueList",
                    fmt::format("needs at least {} values", count));
    };
    switch (row.Id) {
      case constant::kBattleLevelProperty:
      // Each list needs one value per battle level: with a maximum of 20, at least 20. If the
      // maximum's row is missing, RequireRow has covered that, and 0 asks nothing more here.
      case constant::kBattleLevelSkill: requireValues(maxLevel ? maxLevel->ValueInt : 0); break;
      case constant::kPullPrices: requireValues(2); break;
      case constant::kBuffPrices: requireValues(1); break;
      case constant::kTowerEntryCost:
      case constant::kNaEntryCost:
      case constant::kBossEntryCost:
        requireValues(3);
        // Only the first value is an item id, so the rest aren't looked up.
        if (!row.ValueList.empty()) rules.RequireRef<config::TbItemBase>(row.ValueList[0], row, "ValueList");
        break;
      case constant::kBuffsOnSale:
        requireValues(3);
        for (const int buff : row.ValueList) rules.RequireRef<config::TbBuff>(buff, row, "ValueList");
        break;
      case constant::kStartingHeroes:
        for (const int hero : row.ValueList) rules.RequireRef<config::TbHeroBase>(hero, row, "ValueList");
        break;
      case constant::kBattlePointItem:
      case constant::kPullTicketItem: rules.RequireRef<config::TbItemBase>(row.ValueInt, row, "ValueInt"); break;
      case constant::kUniversalShards:
        // The item is the entry's value, and its key, the quality, isn't checked.
        for (const auto& [quality, item] : row.ValueListDic) {
          rules.RequireRef<config::TbItemBase>(item, row, "ValueListDic");
        }
        break;
      default: break;
    }
  }
}

}  // namespace emberwick::content
