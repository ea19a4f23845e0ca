#include "combat/entity/action_point_component.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string>

namespace emberwick::combat {

void ActionPoint::RemoveListener(const ActionPointHandler& handler) {
  const auto found = std::find(m_listeners.begin(), m_listeners.end(), handler);
  if (found != m_listeners.end()) m_listeners.erase(found);
}

namespace {

// The slot of a type: none takes the first, and each bit the one of its place.
std::optional<size_t> SlotOf(ActionPointType type, size_t slots) {
  const auto bits = static_cast<uint32_t>(type);
  if (bits == 0) return 0;
  if (!std::has_single_bit(bits) || static_cast<size_t>(std::countr_zero(bits)) >= slots) return std::nullopt;
  return static_cast<size_t>(std::countr_zero(bits));
}

}  // namespace

void ActionPoint::TriggerAllActions(CombatEntityBase& action) {
  // A listener can end statuses or the whole entity, and with them any number of other listeners. A lone one, as a
  // victim's points mostly have, is called from a copy of its own; a longer list is copied whole, on the stack unless
  // it is long.
  if (m_listeners.size() == 1) {
    const ActionPointHandler only = m_listeners.front();
    return only(action);
  }
  std::array<std::byte, 1024> room;
  std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
  const std::pmr::vector<ActionPointHandler> newestFirst(m_listeners.rbegin(), m_listeners.rend(), &arena);
  for (const ActionPointHandler& listener : newestFirst) {
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) listener(action);
  }
}

void ActionPointComponent::AddListener(ActionPointType type, ActionPointHandler handler) {
  const std::optional<size_t> slot = SlotOf(type, kPointCount);
  if (!slot) throw std::invalid_argument("there is no action point " + std::to_string(static_cast<int32_t>(type)));
  m_actionPoints[*slot].AddListener(std::move(handler));
}

void ActionPointComponent::RemoveListener(ActionPointType type, const ActionPointHandler& handler) {
  if (ActionPoint* point = GetActionPoint(type)) point->RemoveListener(handler);
}

ActionPoint* ActionPointComponent::GetActionPoint(ActionPointType type) {
  const std::optional<size_t> slot = SlotOf(type, kPointCount);
  return slot ? &m_actionPoints[*slot] : nullptr;
}

void ActionPointComponent::TriggerActionPoint(ActionPointType type, CombatEntityBase& action) {
  ActionPoint* point = GetActionPoint(type);
  if (point && !point->IsEmpty()) point->TriggerAllActions(action);
}

}  // namespace emberwick::combat
