// The one way to show the player what they have received.
#pragma once

#include <ranges>

#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"

namespace emberwick::game {

// There is no queue: a reward takes the place of the one before, also in a popup that is still open.
class GetItemDetailManager : public framework::Singleton<GetItemDetailManager> {
 public:
  // Each returns whether the popup was opened.
  static bool ShowGetItemDetailPanel(const ItemPtr& item) { return item && Show({item}); }
  static bool ShowGetItemDetailPanel(const config::CfgNeedItem& item) { return Show({RecordOf(item)}); }
  // This one alone opens for an empty list.
  static bool ShowGetItemDetailPanel(const PropList& props) { return Show(RecordsOf(props)); }
  // A row's CfgNeedItem list or a message's ItemInfo list.
  template <std::ranges::range Entries>
  static bool ShowGetItemDetailPanel(const Entries& entries) {
    return !entries.empty() && Show(RecordsOf(entries));
  }

  // Closes the popup, and sends its items flying.
  static void HidePanel();
  static void ClearData() { Instance().m_items.clear(); }

 private:
  static bool Show(ItemList items);
  static ItemPtr RecordOf(const config::CfgNeedItem& item);
  static ItemPtr RecordOf(const PropData& prop);
  static ItemPtr RecordOf(const live::ItemInfo& info) { return Item::Create(info); }

  template <class Entries>
  static ItemList RecordsOf(const Entries& entries) {
    ItemList records;
    for (const auto& entry : entries) records.push_back(RecordOf(entry));
    return records;
  }

  ItemList m_items;
};

}  // namespace emberwick::game
