#include <algorithm>
#include <set>

#include "config/generated/general.h"
#include "config/generated/gifts.h"
#include "config/generated/items.h"
#include "config/generated/pull_cards.h"
#include "config/generated/treasure_boxes.h"
#include "config/shared_rules.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

void CheckItems(const TableRules& rules) {
  for (const auto& item : rules.Tables().TbItemBase().DataList()) {
    if (item.ItemType == config::item_type::kEquipment) {
      rules.RequireRef<config::TbItemEquipment>(item.Id, item, "ItemType");
    }
    if (const auto* piece = rules.Tables().TbItemEquipment().GetOrDefault(item.Id)) {
      rules.Require(piece->Position == item.SubType, *piece, "Position", "must equal the item's SubType");
    }
    const int value = item.TypeValue.empty() ? 0 : item.TypeValue[0];
    if (item.ItemType == config::item_type::kChestCard) {
      rules.Require(value > 0, item, "TypeValue", "a chest card must name its contents");
      rules.RequireRef<config::TbItemBoxDropBase>(value, item, "TypeValue");
    } else if (item.ItemType == config::item_type::kChoiceBox) {
      rules.Require(value > 0, item, "TypeValue", "a choose box must name its choices");
      rules.RequireRef<config::TbItemChooseBoxBase>(value, item, "TypeValue");
    } else if (item.ItemType == config::item_type::kOfflineTime) {
      rules.Require(value > 0, item, "TypeValue", "an offline reward item must give its seconds");
    }
  }
  for (const auto& row : rules.Tables().TbOfflineReward().DataList()) {
    for (const auto& rate : row.Rewards) {
      const double item = std::clamp(rate[0], 0.0, double{std::numeric_limits<int>::max()});
      rules.RequireRef<config::TbItemBase>(static_cast<int>(item), row, "Rewards");
    }
  }
}

void CheckPulls(const TableRules& rules) {
  enum PullRule { kNormal = 1, kFirstPulls, kGuaranteed };
  const auto rows = rules.Tables().TbPullCardBase().DataList();
  std::set<int> types;
  std::set<int> positions;
  for (const auto& row : rows) {
    rules.Require(types.insert(row.Type).second || row.Type != kFirstPulls, row, "Type",
                  "only one row can be of type 2");
    rules.Require(row.Type != kGuaranteed || positions.insert(row.Num).second, row, "Num", "this position is taken");
  }
  if (!rows.empty()) rules.Require(types.contains(kNormal), rows.front(), "Type", "no row is of type 1");
  rules.RequireRow<config::TbPullCardTarget>(1);
}

void CheckOffers(const TableRules& rules) {
  for (const auto& box : rules.Tables().TbActiveTreasureBox().DataList()) {
    rules.Require(box.OpenNeedItem.Num > 0, box, "OpenNeedItem", "the count must be above 0");
    rules.Require(rules.Tables().TbItemBase().GetOrDefault(box.OpenNeedItem.Id) != nullptr, box, "OpenNeedItem",
                  "the key has no row in TbItemBase");
    rules.Require(box.OpenAddPoint > 0, box, "OpenAddPoint", "an opening must earn points");
    rules.Require(!rules.Tables().TbActiveTreasureBoxReward().DataList().empty(), box, "OpenAddPoint",
                  "TbActiveTreasureBoxReward has no first step");
  }
  for (const auto& reward : rules.Tables().TbActiveTreasureBoxReward().DataList()) {
    rules.Require(reward.NeedPoint > 0, reward, "NeedPoint", "the points needed must be above 0");
    rules.Require(reward.RewardItem.Num > 0, reward, "RewardItem", "the count must be above 0");
  }
  for (const auto& drop : rules.Tables().TbActiveTreasureBoxDrop().DataList()) {
    const auto isCounted = [](const config::CfgDropGroupWeight& entry) { return entry.DropNum > 0; };
    rules.Require(std::ranges::all_of(drop.DropItemMust, isCounted), drop, "DropItemMust",
                  "each amount must be above 0");
    rules.Require(std::ranges::all_of(drop.DropItemRandom, isCounted), drop, "DropItemRandom",
                  "each amount must be above 0");
  }
  const auto targets = rules.Tables().TbGrowthTarget().DataList();
  for (const auto& gift : rules.Tables().TbGrowthGift().DataList()) {
    rules.Require(std::ranges::count(targets, gift.Id, &config::CfgGrowthTarget::GiftType) > 0, gift, "Id",
                  "no row of TbGrowthTarget belongs to this gift");
  }
}

}  // namespace

void CheckItemRules(const TableRules& rules) {
  CheckItems(rules);
  CheckPulls(rules);
  CheckOffers(rules);
}

}  // namespace emberwick::content
