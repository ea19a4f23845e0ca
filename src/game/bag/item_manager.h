// An indexed store of item stacks.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "game/bag/item.h"

namespace emberwick::game {

class ItemManager : public Object {
 public:
  // Amounts that are held outside any package; RolePlayerManager::GetPackageItemNumber knows where.
  static constexpr int32_t ITEM_CURRENCY_TYPE_GOLD_ID = ItemDefine::COMMON_ID_GOLD;
  static constexpr int32_t ITEM_CURRENCY_TYPE_REALMONEY_ID = ItemDefine::COMMON_ID_GEM;
  static constexpr int32_t ITEM_CURRENCY_TYPE_ENRGY_ID = ItemDefine::COMMON_ID_EN;
  static constexpr int32_t ITEM_CURRENCY_TYPE_HERO_EXP_ID = ItemDefine::COMMON_ID_HERO_EXP;
  static constexpr int32_t ITEM_CURRENCY_TYPE_EXP_ID = ItemDefine::COMMON_ID_EXP;
  static constexpr int32_t ITEM_CURRENCY_TYPE_DAILYGOAL_DAY = 91020001;
  static constexpr int32_t ITEM_CURRENCY_TYPE_DAILYGOAL_WEEK = 91020002;
  static constexpr int32_t ITEM_CURRENCY_TYPE_NA_TICKET_ID = 91030001;
  static constexpr int32_t ITEM_CURRENCY_TYPE_BOSS_TICKET_ID = 91030002;
  static constexpr int32_t ITEM_CURRENCY_TYPE_TOWER_TICKET_ID = 91030003;
  static constexpr int32_t ITEM_CURRENCY_TYPE_NORMAL_PASSPORT_POINT_ID = 91040001;

  static bool IsCurrencyItem(int32_t itemCfgId);

  // The number of stacks.
  size_t ItemCount() const { return m_itemByUniqueId.size(); }
  // The pieces in all stacks of an item.
  int64_t GetItemNumber(int32_t itemId) const;
  // The oldest stack of an item, or null.
  ItemPtr GetItem(int32_t itemId) const;
  ItemPtr GetItem(ItemUid id) const { return m_itemByUniqueId.ValueOr(id); }
  ItemPtr GetItem(int64_t) const = delete;
  ItemList GetItemList() const { return m_itemByUniqueId.Values(); }
  // These two give the stored lists, oldest first: copy one before changing the store while walking it.
  const ItemList& GetItemList(int32_t itemId) const { return ListOf(m_itemsByCfg, itemId); }
  const ItemList& GetItemsByType(int32_t itemType) const { return ListOf(m_itemsByMainType, itemType); }

  ItemList GetEquipItems(int32_t equipType, int32_t career, int32_t pos) const;
  bool IsHaveEquipItem(int32_t career, int32_t pos) const;
  // Whether something of a higher quality could replace the equipment `itemId`.
  bool IsHaveBestEquipItem(int32_t itemId, int32_t quality, int32_t career, int32_t pos) const;

  // Logs and gives null for an item without a row, and for an id that is held already.
  ItemPtr AddItem(ItemUid id, int32_t itemId, int32_t num, bool isBind);
  // A count of 0 keeps the stack.
  void UpdateItem(ItemUid id, int32_t num);
  void Remove(ItemUid id);
  // Takes a whole package in place of what was held, and raises PackageInfo unless it is empty.
  void AllItemInfo(const ItemList& dataList);
  void ClearData();

 protected:
  virtual void OnClearData() {}
  // After stacks came or went.
  virtual void UpdateItemType() {}

 private:
  using Index = std::map<int32_t, ItemList>;

  static const ItemList& ListOf(const Index& index, int32_t key);
  bool Insert(const ItemPtr& item);
  void Recount(int32_t itemId);

  Index m_itemsByCfg;
  OrderedMap<ItemUid, ItemPtr> m_itemByUniqueId;
  std::unordered_map<int32_t, int64_t> m_itemIdByOverLayerCount;
  Index m_itemsByMainType;
  Index m_equipItemsBySubType;
};

}  // namespace emberwick::game
