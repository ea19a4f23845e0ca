// What one action gives the player, gathered so that it is paid once and shown in one popup.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/generated/items.h"
#include "protocol/live/items.h"

namespace emberwick::simserver {
class SRolePlayer;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

class Loot {
 public:
  using ItemList = google::protobuf::RepeatedPtrField<live::ItemInfo>;

  // Entries of one item and binding are merged.
  void Add(int32_t itemId, int64_t count, bool isBind);
  void Add(std::span<const config::CfgNeedItem> items, int64_t times = 1);

  void GiveTo(simserver::SRolePlayer& player) const;
  // For a reply that makes the client open the popup.
  void ListIn(ItemList& list) const;
  // For an action whose reply does not.
  void PushPopup(simserver::SRolePlayer& player) const;

 private:
  std::vector<config::CfgNeedItem> m_items;
};

}  // namespace emberwick::localserver
