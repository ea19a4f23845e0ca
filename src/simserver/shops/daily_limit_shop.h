// The daily-limit shop: the daily rows of the shop table grouped by their random group, each group offering one of
// its rows at a time, and the price check of a purchase. `SDailyLimitShop` is the loopback host's shop, one for the
// whole process and kept in memory; the live front end keeps offers and counts for each role around the same drawing
// and price check.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "config/generated/shops.h"
#include "engine/base/random.h"

namespace emberwick::simserver {

// Purchases of one row of the daily shop since its offers were last drawn for the day.
struct DBDailyShopCount {
  int32_t ShopId = 0;
  int32_t BuyCount = 0;
};

struct DBDailyShopData {
  int64_t EndTime = 0;  // Milliseconds since 1970, UTC: when the offers lapse.
  std::vector<int32_t> Offers;
  std::vector<DBDailyShopCount> Counts;
};

}  // namespace emberwick::simserver

namespace emberwick::legacy {
class S2C_DailyLimitShopData;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

class SRolePlayer;

inline constexpr uint8_t kDailyShopType = 1;

// One random group: the rows it draws from, in file order, and the one it offers.
struct SDailyLimitItem {
  void Init(int32_t id) { Id = id; }
  void AddShopItemId(int32_t shopId) { itemIds.push_back(shopId); }
  // Draws `ShopId` uniformly from the group's rows; a group of one always offers that row.
  void RefreshItem(Random& random);
  void SetBuyTime(int32_t buyTime) { BuyTime = buyTime; }
  void ResetBuyCount() { BuyTime = 0; }

  int32_t Id = 0;
  int32_t ShopId = 0;
  int32_t BuyTime = 0;
  std::vector<int32_t> itemIds;
};

// The groups of the table's daily rows, in order of first appearance.
std::vector<SDailyLimitItem> BuildDailyGroups(const config::TbGlobalShop& table);
// One offer of each group, in group order.
std::vector<int32_t> DrawDailyOffers(std::vector<SDailyLimitItem>& groups, Random& random);

// 0 when the role holds the row's price, else the shop's code for what it lacks: 200081 gems, 200082 gold, 200080
// any other item.
int32_t CheckDailyPrice(const SRolePlayer& player, const config::CfgGlobalShop& row);
// Takes the price and grants the goods; check the price first.
void SellDailyRow(SRolePlayer& player, const config::CfgGlobalShop& row);

// The loopback host's shop. Its offers are shared by whoever plays and are never saved; it counts no purchase.
class SDailyLimitShop {
 public:
  static constexpr int32_t kNotOnSale = -1;

  // Builds the groups and draws the first offers.
  void OnInit(const config::TbGlobalShop& table, Random& random);
  void RefreshItem();
  legacy::S2C_DailyLimitShopData BuildData() const;
  // The reply's code; a null player is one that is not playing.
  int32_t BuyItem(int32_t id, SRolePlayer* player);
  void ResetBuyTime();
  // The offered row of each group, in group order.
  std::vector<int32_t> Offers() const;

 private:
  const config::TbGlobalShop* m_table = nullptr;
  Random* m_random = nullptr;
  std::vector<SDailyLimitItem> m_itemGroups;
  // The current offers: each group under the shop row it offers, in group order.
  std::vector<std::pair<int32_t, SDailyLimitItem*>> m_items;
};

// What the role keeps under "DailyShop".
DBDailyShopData& DailyShopData(SRolePlayer& player);

}  // namespace emberwick::simserver
