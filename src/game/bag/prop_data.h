// A reward or a cost, ready to be shown.
#pragma once

#include <vector>

#include "game/bag/item.h"

namespace emberwick::game {

// A value; copies share the display record.
class PropData {
 public:
  PropData() = default;
  // An id without an item row is logged, and leaves the entry without data.
  PropData(int32_t propId, int32_t number, int32_t number0, bool binding);
  PropData(int32_t propId, int32_t number, bool binding) : PropData(propId, number, 0, binding) {}
  PropData(int32_t propId, bool binding) : PropData(propId, 0, binding) {}
  PropData(int32_t propId, int32_t number) = delete;
  explicit PropData(const config::CfgNeedItem& item) : PropData(item.Id, item.Num, item.Bind > 0) {}
  explicit PropData(const live::ItemInfo& info);
  // Shows an existing stack; the entry's own number is 0.
  explicit PropData(ItemPtr item);

  const config::CfgItemBase* Def() const { return m_def; }
  int32_t Id() const { return m_def ? m_def->Id : m_propId; }
  int32_t Number() const { return m_number; }
  // A second amount, for the features that have one.
  int32_t Number0() const { return m_number0; }
  bool Binding() const { return m_binding; }
  // What item cells draw.
  const ItemPtr& Prop() const { return m_prop; }
  bool IsHasData() const { return m_prop != nullptr; }

  void Set(int32_t propId, int32_t number, int32_t number0, bool binding);
  void Set(int32_t propId, int32_t number, bool binding) { Set(propId, number, 0, binding); }
  // These leave the display record's count as it is.
  void UpdateNumber(int32_t number) { m_number = number; }
  void UpdateNumber0(int32_t number0) { m_number0 = number0; }
  // Clears all but the bound flag.
  void Reset();
  void Dispose() { Reset(); }

 private:
  const config::CfgItemBase* m_def = nullptr;
  int32_t m_number = 0;
  ItemPtr m_prop;
  int32_t m_number0 = 0;
  bool m_binding = false;
  int32_t m_propId = 0;
};

using PropList = std::vector<PropData>;

// From a row's CfgNeedItem list or a message's ItemInfo list.
template <class Entries>
PropList ToPropList(const Entries& entries) {
  return PropList(entries.begin(), entries.end());
}

}  // namespace emberwick::game
