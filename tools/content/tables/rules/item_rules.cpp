/*
 * Checks items and the ways to get them: chests, offline rewards, card pulls, treasure boxes and
 * growth gifts. CheckItemRules runs three independent checks, which only read the tables, so their
 * order doesn't change what is found. CheckItems ties an item to the table that its type points
 * to, CheckPulls looks at the pull rows, drops, targets and prices, and CheckOffers at boxes and
 * gifts. A row that carries no id for a rule still gets a finding, on the nearest row that exists.
 */
#include <algorithm>
#include <set>

#include "config/generated/constants.h"
#include "config/generated/general.h"
#include "config/generated/gifts.h"
#include "config/generated/items.h"
#include "config/generated/pull_cards.h"
#include "config/generated/treasure_boxes.h"
#include "config/shared_rules.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

// Gems for one pull and for ten.
constexpr int kPullPrices = 1009;

void CheckItems(const TableRules& rules) {
  for (const auto& item : rules.Tables().TbItemBase().DataList()) {
    // Equipment is matched from both sides: an item of this type needs a TbItemEquipment row with
    // its own id, and below, an item that has such a row must agree with it on position, whatever
    // its type.
    if (item.ItemType == config::item_type::kEquipment) {
      rules.RequireRef<config::TbItemEquipment>(item.Id, item, "ItemType");
    }
    if (const auto* piece = rules.Tables().TbItemEquipment().GetOrDefault(item.Id)) {
      rules.Require(piece->Position == item.SubType, *piece, "Position", "must equal the item's SubType");
    }
    // An empty list counts as 0, so it breaks the same "must be above 0" rules as a written 0.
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
      // The item id is the first number of a rate and is held as a double. Casting a double
      // outside int's range is undefined, so it is clamped first: -5 becomes 0, and 1001.0 becomes
      // 1001.
      const double item = std::clamp(rate[0], 0.0, double{std::numeric_limits<int>::max()});
      rules.RequireRef<config::TbItemBase>(static_cast<int>(item), row, "Rewards");
    }
  }
}

void CheckPulls(const TableRules& rules) {
  enum PullRule { kNormal = 1, kFirstPulls, kGuaranteed };
  const auto rows = rules.Tables().TbPullCardBase().DataList();
  std::set<int> positions;
  int normalRows = 0;
  int firstPullRows = 0;
  for (const auto& row : rows) {
    normalRows += row.Type == kNormal;
    firstPullRows += row.Type == kFirstPulls;
    // The count includes rows up to this one, so the first row of type 1 passes and each later one
    // is reported. Type 2 works the same way below.
    rules.Require(row.Type != kNormal || normalRows == 1, row, "Type", "only one row can be of type 1");
    rules.Require(row.Type != kFirstPulls || firstPullRows == 1, row, "Type", "only one row can be of type 2");
    // The insertion happens only for guaranteed rows, because the test before it ends the
    // expression for others. A row of type 1 with Num 10 therefore doesn't take position 10.
    rules.Require(row.Type != kGuaranteed || positions.insert(row.Num).second, row, "Num", "this position is taken");
  }
  // An empty table has no row to report on, so it passes.
  if (!rows.empty()) rules.Require(normalRows > 0, rows.front(), "Type", "no row is of type 1");
  // A pull brings a hero or a hero's shards, and nothing else.
  const auto& items = rules.Tables().TbItemBase();
  for (const auto& group : rules.Tables().TbPullCardDropGroup().DataList()) {
    // Each column's name travels with a pointer to its list, so one loop checks both, and a
    // finding names the right column.
    for (const auto& [field, drops] :
         {std::pair{"DropItemMust", &group.DropItemMust}, std::pair{"DropItemRandom", &group.DropItemRandom}}) {
      for (const auto& drop : *drops) {
        const auto* item = items.GetOrDefault(drop.ItemId);
        // Judges only the item's type, so an id without an item row passes this rule.
        rules.Require(!item || item->ItemType == config::item_type::kHeroShard, group, field,
                      "a pull can only bring hero items (type 1)");
      }
    }
  }
  // The chain never ends, since each target names a next one; what each step asks must be something.
  for (const auto& target : rules.Tables().TbPullCardTarget().DataList()) {
    rules.Require(target.NeedNum > 0, target, "NeedNum", "a target must cost points");
  }
  if (const auto* prices = rules.Tables().TbConstDefine().GetOrDefault(kPullPrices)) {
    // The size must be tested too, since all_of is true for an empty list. Values after the second
    // must also be above 0.
    rules.Require(prices->ValueList.size() >= 2 && std::ranges::all_of(prices->ValueList, [](int p) { return p > 0; }),
                  *prices, "ValueList", "the prices of one pull and of ten must be above 0");
  }
  rules.RequireRow<config::TbPullCardTarget>(1);
}

void CheckOffers(const TableRules& rules) {
  for (const auto& box : rules.Tables().TbActiveTreasureBox().DataList()) {
    rules.Require(box.OpenNeedItem.Num > 0, box, "OpenNeedItem", "the count must be above 0");
    rules.Require(rules.Tables().TbItemBase().GetOrDefault(box.OpenNeedItem.Id) != nullptr, box, "OpenNeedItem",
                  "the key has no row in TbItemBase");
    rules.Require(box.OpenAddPoint > 0, box, "OpenAddPoint", "an opening must earn points");
    // Asked inside the loop, so reward steps are needed only when there is a box to earn points
    // with.
    rules.Require(!rules.Tables().TbActiveTreasureBoxReward().DataList().empty(), box, "OpenAddPoint",
                  "TbActiveTreasureBoxReward has no first step");
  }
  for (const auto& reward : rules.Tables().TbActiveTreasureBoxReward().DataList()) {
    rules.Require(reward.NeedPoint > 0, reward, "NeedPoint", "the points needed must be above 0");
    rules.Require(reward.RewardItem.Num > 0, reward, "RewardItem", "the count must be above 0");
  }
  for (const auto& drop : rules.Tables().TbActiveTreasureBoxDrop().DataList()) {
    // Shared by both drop lists. An empty list passes, as it has no amount to judge.
    const auto isCounted = [](const config::CfgDropGroupWeight& entry) { return entry.DropNum > 0; };
    rules.Require(std::ranges::all_of(drop.DropItemMust, isCounted), drop, "DropItemMust",
                  "each amount must be above 0");
    rules.Require(std::ranges::all_of(drop.DropItemRandom, isCounted), drop, "DropItemRandom",
                  "each amount must be above 0");
  }
  const auto targets = rules.Tables().TbGrowthTarget().DataList();
  for (const auto& gift : rules.Tables().TbGrowthGift().DataList()) {
    // Targets point to their gift through GiftType, so the search runs from the gift's side: with
    // targets of types 1, 2 and 2, gift 2 passes and gift 3 is reported.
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
