#include "combat/entity/action_point_component.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <stdexcept>
#include <string>

#include "combat/owner/fighter.h"

namespace emberwick::combat {

void ActionPoint::RemoveListener(const ActionPointHandler& handler) {
  const auto found = std::find(m_listeners.begin(), m_listeners.end(), handler);
  if (found == m_listeners.end()) return;
  KeepForRuns();
  m_listeners.erase(found);
}

void ActionPoint::KeepForRuns() {
  for (Run* run = m_runs; run && !run->changed; run = run->outer) {
    run->before = m_listeners;
    run->changed = true;
  }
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
  // A listener can end statuses or the whole entity, and with them any number of other listeners. Until one changes
  // the list, each is called where it is listed: a delegate may be overwritten while it runs. A lone one, as a
  // victim's points mostly have, leaves none behind it to keep the list for.
  if (m_listeners.size() == 1) return m_listeners.front()(action);
  Run run{.outer = m_runs};
  m_runs = &run;
  const struct Leave {
    ActionPoint& point;
    Run& run;
    ~Leave() { point.m_runs = run.outer; }
  } leave{*this, run};
  for (size_t i = m_listeners.size(); i-- > 0;) {
    if (!run.changed) {
      m_listeners[i](action);
      continue;
    }
    const ActionPointHandler& listener = run.before[i];
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) listener(action);
  }
}

void ActionPointComponent::PlanHit(TouchPlan& plan) const {
  static constexpr std::array kPassed = {ActionPointType::ReceiveEffect, ActionPointType::PreReceiveDamage,
                                         ActionPointType::PostReceiveDamage};
  for (const ActionPointType type : kPassed) {
    const ActionPoint& point = m_actionPoints[*SlotOf(type, kPointCount)];
    plan.Add(&point);
    if (!point.IsEmpty()) plan.Add(point.Listeners());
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
