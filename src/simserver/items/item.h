// One stack of an item, and one entry of a reward.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/generated/items.h"
#include "config/generated/tables.h"

namespace emberwick::simserver {

struct SItem {
  SItem(const config::Tables& tables, int64_t id, int32_t itemId, int32_t count, bool isBind);

  std::string Name() const { return Info ? Info->Name : ""; }
  int32_t ItemType() const { return Info ? Info->ItemType : 0; }
  int32_t MaxOverlap() const { return Info ? Info->OverlapMax : 1; }
  bool IsOverLapMax() const { return Info && Count >= Info->OverlapMax; }
  void UpdateCount(int32_t num) { Count = num; }

  int64_t Id;
  int32_t ItemId;
  bool IsBind;
  int32_t Count;
  const config::CfgItemBase* Info;  // Null when the table has no such item.
};

// From a stack or its saved form into the ItemInfo of either message set.
void FillItemInfo(const auto& item, auto& info) {
  info.set_id(item.Id);
  info.set_itemid(item.ItemId);
  info.set_count(item.Count);
  info.set_bind(item.IsBind);
}

class SPropData {
 public:
  // An id without a row is logged; the entry keeps its numbers but has no item.
  SPropData(const config::Tables& tables, int32_t propId, int32_t number, bool binding, int32_t number0 = 0);
  explicit SPropData(const SItem& item) : m_prop(item), m_binding(item.IsBind), m_propId(item.ItemId) {}

  static std::vector<SPropData> ListOf(const config::Tables& tables, std::span<const config::CfgNeedItem> items);

  const config::CfgItemBase* def() const { return m_prop ? m_prop->Info : nullptr; }
  int32_t id() const { return m_propId; }
  int32_t number() const { return m_number; }
  int32_t number0() const { return m_number0; }
  bool binding() const { return m_binding; }
  const std::optional<SItem>& prop() const { return m_prop; }
  bool IsHasData() const { return m_prop.has_value(); }

  void UpdateNumber(int32_t number) { m_number = number; }
  void UpdateNumber0(int32_t number) { m_number0 = number; }

 private:
  int32_t m_number = 0;
  std::optional<SItem> m_prop;
  int32_t m_number0 = 0;
  bool m_binding;
  int32_t m_propId;
};

}  // namespace emberwick::simserver
