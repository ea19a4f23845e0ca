/*
 * Keeps the stacks in a list whose nodes never move, and indexes them twice, by stack id and by
 * item id. AddItem and RemoveItemById change all three together, and every lookup and sum relies
 * on that. Loading empties all three and refills them through AddItem.
 */
#include "simserver/items/item_manager.h"

#include <algorithm>

namespace emberwick::simserver {

void SItemManager::LoadData(const DBPackageData& record) {
  m_items.clear();
  m_itemDic.clear();
  m_itemByCfg.clear();
  for (const DBItem& saved : record.Items) {
    // For a repeated id the first record wins. Without this check AddItem would put a second stack
    // in the list that the id index cannot reach, because emplace leaves an existing key alone.
    if (!m_itemDic.contains(saved.Id)) AddItem(saved.Id, saved.ItemId, saved.Count, saved.IsBind != 0);
  }
}

DBPackageData SItemManager::GetDBData() const {
  DBPackageData record;
  for (const SItem& stack : m_items) record.Items.push_back({stack.Id, stack.ItemId, stack.IsBind, stack.Count});
  return record;
}

SItem& SItemManager::AddItem(int64_t id, int32_t itemCfgId, int32_t count, bool isBind) {
  const auto stack = m_items.emplace(m_items.end(), m_tables, id, itemCfgId, count, isBind);
  m_itemDic.emplace(id, stack);
  m_itemByCfg[itemCfgId].push_back(&*stack);
  return *stack;
}

void SItemManager::RemoveItemById(int64_t id) {
  const auto entry = m_itemDic.extract(id);
  if (!entry) return;
  // The pointer leaves the item index first: finding it needs the stack's address and item id,
  // which are gone once the list node is erased.
  std::erase(m_itemByCfg[entry.mapped()->ItemId], &*entry.mapped());
  m_items.erase(entry.mapped());
}

SItem* SItemManager::GetItemById(int64_t id) {
  const auto found = m_itemDic.find(id);
  return found == m_itemDic.end() ? nullptr : &*found->second;
}

SItem* SItemManager::GetItem(int32_t itemId, bool isLapOver) {
  for (SItem* stack : GetItemList(itemId)) {
    if (!isLapOver || !stack->IsOverLapMax()) return stack;
  }
  return nullptr;
}

const std::vector<SItem*>& SItemManager::GetItemList(int32_t itemId) const {
  static const std::vector<SItem*> kNone;
  const auto found = m_itemByCfg.find(itemId);
  return found == m_itemByCfg.end() ? kNone : found->second;
}

int64_t SItemManager::GetItemNumber(int32_t itemId) const {
  int64_t total = 0;
  for (const SItem* stack : GetItemList(itemId)) total += stack->Count;
  return total;
}

bool SItemManager::IsCurrencyItem(int32_t itemCfgId) const {
  constexpr int32_t kCurrencyType = 11;
  const auto* row = m_tables.TbItemBase().GetOrDefault(itemCfgId);
  return row && row->ItemType == kCurrencyType;
}

const std::vector<SItem*>& SItemManager::SortByCount(int32_t itemId) {
  if (const auto found = m_itemByCfg.find(itemId); found != m_itemByCfg.end()) {
    // Ascending and stable: counts 5, 2, 5 become 2, 5, 5, so GetItem then meets the smallest
    // stack first.
    std::ranges::stable_sort(found->second, {}, &SItem::Count);
  }
  return GetItemList(itemId);
}

}  // namespace emberwick::simserver
