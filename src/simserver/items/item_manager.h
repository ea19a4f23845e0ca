// The stacks of a role's package. Stack caps and pushes are the business of SRolePlayer.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "config/shared_rules.h"
#include "simserver/items/item.h"

namespace emberwick::simserver {

struct DBItem {
  int64_t Id = 0;
  int32_t ItemId = 0;
  uint8_t IsBind = 0;
  int32_t Count = 0;
};

struct DBPackageData {
  std::vector<DBItem> Items;
};

// One piece of equipment on a hero.
struct DBWornItem {
  int64_t HeroId = 0;
  int32_t PartId = 0;
  DBItem Item;
};

class SItemManager {
 public:
  static constexpr int32_t ITEM_CURRENCY_TYPE_GOLD_ID = 99990001;
  static constexpr int32_t ITEM_CURRENCY_TYPE_REALMONEY_ID = config::kGemItem;
  static constexpr int32_t ITEM_CURRENCY_TYPE_ENRGY_ID = 99990003;
  static constexpr int32_t ITEM_CURRENCY_TYPE_HERO_EXP_ID = 99980001;
  static constexpr int32_t ITEM_CURRENCY_TYPE_EXP_ID = 99980002;
  static constexpr std::array kCurrencyIds = {ITEM_CURRENCY_TYPE_GOLD_ID, ITEM_CURRENCY_TYPE_REALMONEY_ID,
                                              ITEM_CURRENCY_TYPE_ENRGY_ID, ITEM_CURRENCY_TYPE_HERO_EXP_ID,
                                              ITEM_CURRENCY_TYPE_EXP_ID};

  // Adding refuses to open a stack beyond this, so that the package of a role that can be entered always fits in the
  // message that lists it. What is loaded is kept whole.
  static constexpr size_t kMaxStacks = 10'000;

  explicit SItemManager(const config::Tables& tables) : m_tables(tables) {}

  void LoadData(const DBPackageData& record);
  DBPackageData GetDBData() const;

  // A stack stays at its address until it is removed.
  SItem& AddItem(int64_t id, int32_t itemCfgId, int32_t count, bool isBind);
  void RemoveItemById(int64_t id);

  SItem* GetItemById(int64_t id);
  // The item's first stack; with `isLapOver`, its first that is not full.
  SItem* GetItem(int32_t itemId, bool isLapOver);
  SItem* GetItemWithoutOverLap(int32_t itemId) { return GetItem(itemId, false); }
  const std::vector<SItem*>& GetItemList(int32_t itemId) const;
  const std::list<SItem>& GetAllItemList() const { return m_items; }
  bool IsFull() const { return m_items.size() >= kMaxStacks; }
  int64_t GetItemNumber(int32_t itemId) const;
  bool IsCurrencyItem(int32_t itemCfgId) const;

  // The order lasts, and decides which stack is topped up next.
  const std::vector<SItem*>& SortByCount(int32_t itemId);

 private:
  const config::Tables& m_tables;
  std::list<SItem> m_items;  // In the order they were added.
  std::unordered_map<int64_t, std::list<SItem>::iterator> m_itemDic;
  std::map<int32_t, std::vector<SItem*>> m_itemByCfg;
};

using SPackageManager = SItemManager;

}  // namespace emberwick::simserver
