/*
 * Keeps item stacks by unique id, with further indexes by item id, main type and equipment
 * subtype, and a cached total for each item id. Stacks enter through Insert and leave through
 * Remove or ClearData, which keep these containers in step. Changes to a count must go through
 * UpdateItem, or the cached total goes stale. Subclasses hear of changes through two hooks, called
 * once the indexes are up to date.
 */
#include "game/bag/item_manager.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"

namespace emberwick::game {
namespace {

using config::ConfigureManager;
using framework::KLog;

void Unlist(std::map<int32_t, ItemList>& index, int32_t key, const ItemPtr& item) {
  const auto list = index.find(key);
  if (list == index.end()) return;
  // Compares pointers, so another stack of the same item stays listed. A stack absent from the
  // list is no error, which lets Remove try the equipment index for any item.
  std::erase(list->second, item);
  if (list->second.empty()) index.erase(list);
}

}  // namespace

bool ItemManager::IsCurrencyItem(int32_t itemCfgId) {
  const config::CfgItemBase* row = ConfigureManager::CfgTable().TbItemBase().GetOrDefault(itemCfgId);
  return row && row->ItemType == ItemDefine::ITEM_TYPE_CURRENCY;
}

const ItemList& ItemManager::ListOf(const Index& index, int32_t key) {
  // Gives callers a reference that stays valid when the key has no list.
  static const ItemList kNone;
  const auto list = index.find(key);
  return list == index.end() ? kNone : list->second;
}

int64_t ItemManager::GetItemNumber(int32_t itemId) const {
  const auto total = m_itemIdByOverLayerCount.find(itemId);
  return total == m_itemIdByOverLayerCount.end() ? 0 : total->second;
}

ItemPtr ItemManager::GetItem(int32_t itemId) const {
  const ItemList& stacks = GetItemList(itemId);
  return stacks.empty() ? nullptr : stacks.front();
}

ItemList ItemManager::GetEquipItems(int32_t equipType, int32_t career, int32_t pos) const {
  ItemList fitting;
  for (const ItemPtr& item : ListOf(m_equipItemsBySubType, equipType)) {
    if (item->IsEquipFor(career, pos)) fitting.push_back(item);
  }
  return fitting;
}

bool ItemManager::IsHaveEquipItem(int32_t career, int32_t pos) const {
  return std::ranges::any_of(GetItemsByType(ItemDefine::ITEM_TYPE_EQUIPMENT),
                             [&](const ItemPtr& item) { return item->IsEquipFor(career, pos); });
}

bool ItemManager::IsHaveBestEquipItem(int32_t itemId, int32_t quality, int32_t career, int32_t pos) const {
  // The given item only has to have an equipment row; the comparison uses the quality passed in,
  // and an equal quality does not count as better.
  if (!ConfigureManager::CfgTable().TbItemEquipment().GetOrDefault(itemId)) return false;
  return std::ranges::any_of(GetItemsByType(ItemDefine::ITEM_TYPE_EQUIPMENT), [&](const ItemPtr& item) {
    return item->Quality() > quality && item->IsEquipFor(career, pos);
  });
}

ItemPtr ItemManager::AddItem(ItemUid id, int32_t itemId, int32_t num, bool isBind) {
  ItemPtr item = Item::Create(id, itemId, num, isBind);
  if (!Insert(item)) return nullptr;
  UpdateItemType();
  return item;
}

void ItemManager::UpdateItem(ItemUid id, int32_t num) {
  const ItemPtr item = GetItem(id);
  if (!item) return;
  item->UpdateCount(num);
  Recount(item->ItemId);
}

void ItemManager::Remove(ItemUid id) {
  const ItemPtr item = GetItem(id);
  if (!item) return;
  m_itemByUniqueId.erase(id);
  Unlist(m_itemsByCfg, item->ItemId, item);
  Unlist(m_itemsByMainType, item->ItemType(), item);
  // Info cannot be null here, since Insert refuses items without a row.
  Unlist(m_equipItemsBySubType, item->Info->SubType, item);
  Recount(item->ItemId);
  UpdateItemType();
  // Release comes last because it empties the record, whose item id, type and subtype the steps
  // above still need.
  item->Release();
}

void ItemManager::AllItemInfo(const ItemList& dataList) {
  if (ItemCount() > 0) ClearData();
  for (const ItemPtr& item : dataList) {
    // A repeated id means that the rest cannot be trusted either.
    const bool isRepeat = m_itemByUniqueId.contains(item->Id);
    // The repeated entry itself is refused and logged by Insert; the entries before it stay.
    Insert(item);
    if (isRepeat) break;
  }
  UpdateItemType();
  if (!dataList.empty()) framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::PackageInfo);
  KLog::Debug("PackageInfo ItemManager AllItemInfo!");
}

void ItemManager::ClearData() {
  // Releasing walks the id map, so it must precede the clearing. The hook below then sees an empty
  // store.
  for (const auto& [id, item] : m_itemByUniqueId) item->Release();
  m_itemByUniqueId.clear();
  m_itemsByCfg.clear();
  m_itemIdByOverLayerCount.clear();
  m_itemsByMainType.clear();
  m_equipItemsBySubType.clear();
  OnClearData();
}

bool ItemManager::Insert(const ItemPtr& item) {
  if (!item->Info) {
    KLog::Error("ItemManager: item {0} has no row", item->ItemId);
    return false;
  }
  // Claiming the id before touching the other indexes means a refused duplicate leaves them
  // unchanged.
  if (!m_itemByUniqueId.try_emplace(item->Id, item).second) {
    KLog::Warning("PackageInfo ItemManager AddItem Failed! id:{0}", ValueOf(item->Id));
    return false;
  }
  m_itemsByCfg[item->ItemId].push_back(item);
  m_itemsByMainType[item->ItemType()].push_back(item);
  if (item->ItemType() == ItemDefine::ITEM_TYPE_EQUIPMENT) m_equipItemsBySubType[item->Info->SubType].push_back(item);
  Recount(item->ItemId);
  return true;
}

void ItemManager::Recount(int32_t itemId) {
  m_itemIdByOverLayerCount.erase(itemId);
  // Stacks of 30 and 12 give 42. With no stacks left the entry stays erased, and GetItemNumber
  // answers 0.
  for (const ItemPtr& stack : GetItemList(itemId)) m_itemIdByOverLayerCount[itemId] += stack->Count;
}

}  // namespace emberwick::game
