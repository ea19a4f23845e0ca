#include "combat/entity/action_point_component.h"

#include <algorithm>
#include <array>
#include <memory_resource>

namespace emberwick::combat {

void ActionPoint::RemoveListener(const ActionPointHandler& handler) {
  const auto found = std::find(m_listeners.begin(), m_listeners.end(), handler);
  if (found != m_listeners.end()) m_listeners.erase(found);
}

void ActionPoint::TriggerAllActions(CombatEntityBase& action) {
  // A listener can end statuses or the whole entity, and with them any number of other listeners. The copy stays on
  // the stack unless the list is long.
  std::array<std::byte, 1024> room;
  std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
  const std::pmr::vector<ActionPointHandler> newestFirst(m_listeners.rbegin(), m_listeners.rend(), &arena);
  for (const ActionPointHandler& listener : newestFirst) {
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) listener(action);
  }
}

void ActionPointComponent::AddListener(ActionPointType type, ActionPointHandler handler) {
  m_actionPoints[type].AddListener(std::move(handler));
}

void ActionPointComponent::RemoveListener(ActionPointType type, const ActionPointHandler& handler) {
  if (ActionPoint* point = GetActionPoint(type)) point->RemoveListener(handler);
}

ActionPoint* ActionPointComponent::GetActionPoint(ActionPointType type) {
  const auto found = m_actionPoints.find(type);
  return found == m_actionPoints.end() ? nullptr : &found->second;
}

void ActionPointComponent::TriggerActionPoint(ActionPointType type, CombatEntityBase& action) {
  if (ActionPoint* point = GetActionPoint(type)) point->TriggerAllActions(action);
}

}  // namespace emberwick::combat
