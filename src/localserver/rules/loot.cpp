/*
 * Gathers the rewards of one action in a list, which can then be paid, written into a reply or
 * pushed as a popup. These outputs leave the list unchanged, so a caller can pay and show the same
 * entries.
 */
#include "localserver/rules/loot.h"

#include <algorithm>

#include "simserver/player/role_player.h"

namespace emberwick::localserver {

void Loot::Add(int32_t itemId, int64_t count, bool isBind) {
  if (count <= 0) return;
  auto entry =
      std::ranges::find_if(m_items, [&](const auto& item) { return item.Id == itemId && item.Bind == isBind; });
  if (entry == m_items.end()) entry = m_items.emplace(entry);
  entry->Id = itemId;
  entry->Bind = isBind;
  // The sum is taken in 64 bits and then capped: 2,000,000,000 held plus 500,000,000 more becomes
  // 2,147,483,647 instead of wrapping.
  entry->Num = static_cast<int32_t>(std::min<int64_t>(entry->Num + count, INT32_MAX));
}

void Loot::Add(std::span<const config::CfgNeedItem> items, int64_t times) {
  for (const auto& item : items) Add(item.Id, item.Num * times, item.Bind > 0);
}

void Loot::GiveTo(simserver::SRolePlayer& player) const {
  for (const auto& item : m_items) player.AddItem(item.Id, item.Num, item.Bind > 0);
}

void Loot::ListIn(ItemList& list) const {
  for (const auto& item : m_items) {
    live::ItemInfo& info = *list.Add();
    info.set_itemid(item.Id);
    info.set_count(item.Num);
    info.set_bind(item.Bind);
  }
}

void Loot::PushPopup(simserver::SRolePlayer& player) const {
  if (m_items.empty()) return;
  live::S2C_GetItemList popup;
  ListIn(*popup.mutable_itemlist());
  player.Push(std::move(popup));
}

}  // namespace emberwick::localserver
