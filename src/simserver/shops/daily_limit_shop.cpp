/*
 * Groups the shop table's daily rows by RandomGroup, lets each group draw one row as its offer,
 * and checks and takes the price of a purchase. The free functions keep no state of their own;
 * SDailyLimitShop uses the grouping, the price check and the sale around one shared set of offers.
 * OnInit has to run first, because drawing and buying go through the table and random source that
 * it keeps as pointers, so both must outlive the shop.
 */
#include "simserver/shops/daily_limit_shop.h"

#include <algorithm>
#include <iterator>

#include "protocol/legacy/error_code.h"
#include "protocol/legacy/shops.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver {

void SDailyLimitItem::RefreshItem(Random& random) {
  if (itemIds.empty()) return;
  // Relies on Range leaving out its upper end: three rows give an index of 0, 1 or 2. A group of
  // one skips the draw and uses up no random number.
  const size_t index =
      itemIds.size() == 1 ? 0 : static_cast<size_t>(random.Range(0, static_cast<int32_t>(itemIds.size())));
  ShopId = itemIds[index];
}

std::vector<SDailyLimitItem> BuildDailyGroups(const config::TbGlobalShop& table) {
  std::vector<SDailyLimitItem> groups;
  for (const config::CfgGlobalShop& row : table.DataList()) {
    if (row.Type != kDailyShopType) continue;
    auto group = std::ranges::find(groups, row.RandomGroup, &SDailyLimitItem::Id);
    if (group == groups.end()) {
      groups.emplace_back().Init(row.RandomGroup);
      // emplace_back may move the vector's storage, which makes the iterator from the search
      // unusable, so it is taken again from the end. Rows of groups 5, 7, 5 give group 5 with two
      // rows, then group 7 with one.
      group = std::prev(groups.end());
    }
    group->AddShopItemId(row.Id);
  }
  return groups;
}

std::vector<int32_t> DrawDailyOffers(std::vector<SDailyLimitItem>& groups, Random& random) {
  std::vector<int32_t> offers;
  for (SDailyLimitItem& group : groups) {
    group.RefreshItem(random);
    offers.push_back(group.ShopId);
  }
  return offers;
}

int32_t CheckDailyPrice(const SRolePlayer& player, const config::CfgGlobalShop& row) {
  const config::CfgNeedItem& price = row.CostItems;
  if (player.GetItemNumber(price.Id) >= price.Num) return 0;
  switch (price.Id) {
    case SItemManager::ITEM_CURRENCY_TYPE_REALMONEY_ID: return legacy::SErrorCode::DailyShopRealMoneyNotEnough;
    case SItemManager::ITEM_CURRENCY_TYPE_GOLD_ID: return legacy::SErrorCode::DailyShopCoinMoneyNotEnough;
    default: return legacy::SErrorCode::DailyShopNeedItemNotEnough;
  }
}

void SellDailyRow(SRolePlayer& player, const config::CfgGlobalShop& row) {
  player.RemoveItem(row.CostItems.Id, row.CostItems.Num);
  const config::CfgNeedItem& goods = row.Commodity;
  // Goods without a positive id grant nothing, though the price has been taken by then.
  if (goods.Id > 0) player.AddItem(goods.Id, goods.Num, goods.Bind > 0);
}

void SDailyLimitShop::OnInit(const config::TbGlobalShop& table, Random& random) {
  m_table = &table;
  m_random = &random;
  m_itemGroups = BuildDailyGroups(table);
  if (m_items.empty()) RefreshItem();
}

void SDailyLimitShop::RefreshItem() {
  m_items.clear();
  for (SDailyLimitItem& group : m_itemGroups) {
    group.RefreshItem(*m_random);
    // The offer points into m_itemGroups, so that vector must not grow or be replaced while the
    // offers stand.
    m_items.emplace_back(group.ShopId, &group);
  }
}

std::vector<int32_t> SDailyLimitShop::Offers() const {
  std::vector<int32_t> offers;
  for (const auto& [shopId, group] : m_items) offers.push_back(shopId);
  return offers;
}

legacy::S2C_DailyLimitShopData SDailyLimitShop::BuildData() const {
  legacy::S2C_DailyLimitShopData data;
  for (const auto& [shopId, group] : m_items) {
    legacy::S2C_ShopItemData& item = *data.add_itemdata();
    item.set_id(shopId);
    item.set_itemid(shopId);
    item.set_buytime(group->BuyTime);
  }
  return data;
}

int32_t SDailyLimitShop::BuyItem(int32_t id, SRolePlayer* player) {
  // Only a current offer can be bought; the id of another row in the table is refused even though
  // the row exists. The price check must stay ahead of SellDailyRow, which takes the price without
  // looking.
  const auto offer = std::ranges::find(m_items, id, &std::pair<int32_t, SDailyLimitItem*>::first);
  if (offer == m_items.end() || !player) return kNotOnSale;
  const config::CfgGlobalShop* row = m_table->GetOrDefault(id);
  if (!row) return kNotOnSale;
  if (const int32_t error = CheckDailyPrice(*player, *row)) return error;
  SellDailyRow(*player, *row);
  return 0;
}

void SDailyLimitShop::ResetBuyTime() {
  for (auto& [shopId, group] : m_items) group->ResetBuyCount();
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBDailyShopCount, ShopId, BuyCount)
RECORD_FIELDS(DBDailyShopData, EndTime, Offers, Counts)

namespace {

const KeptRecord<DBDailyShopData> kSection({.key = "DailyShop", .part = SavePart::Live, .place = 10});

}  // namespace

DBDailyShopData& DailyShopData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
