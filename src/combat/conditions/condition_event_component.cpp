/*
 * Turns a condition type and its text parameter into a watcher child of the entity, and keeps
 * handler and watcher as a pair so that the handler alone is enough to end the watch. AddListener
 * finds or refuses the watcher first and hands over the handler last. RemoveListener looks the
 * entry up by comparing handlers and destroys the watcher, whose own teardown ends its
 * subscriptions.
 */
#include "combat/conditions/condition_event_component.h"

#include <algorithm>
#include <stdexcept>

#include "combat/conditions/condition_watchers.h"
#include "engine/base/text.h"

namespace emberwick::combat {
namespace {

template <class Watcher, class Number>
ConditionWatcher* AddWatcher(framework::Entity& entity, const std::string& param) {
  const std::optional<Number> number = ParseNumber<Number>(param);
  return number ? entity.AddChild<Watcher>(*number) : nullptr;
}

ConditionWatcher* AddWatcher(framework::Entity& entity, ConditionEventType type, const std::string& param) {
  switch (type) {
    case ConditionEventType::WhenHPLower: return AddWatcher<ConditionWhenHPLower, int32_t>(entity, param);
    case ConditionEventType::WhenHPPctLower: return AddWatcher<ConditionWhenHPPctLower, int32_t>(entity, param);
    case ConditionEventType::WhenInTimeNoDamage: return AddWatcher<ConditionWhenInTimeNoDamage, float>(entity, param);
    case ConditionEventType::WhenIntervalTime: return AddWatcher<ConditionTimeInterval, float>(entity, param);
    case ConditionEventType::WhenUnitDead: return entity.AddChild<ConditionWhenHeroDead>();
    case ConditionEventType::WhenCastSkill: return AddWatcher<ConditionWhenCastSkill, int32_t>(entity, param);
    // No watcher is made for this type, so AddListener returns without registering the handler.
    case ConditionEventType::CustomCondition: break;
  }
  return nullptr;
}

}  // namespace

void ConditionEventComponent::AddListener(ConditionEventType type, ConditionHandler handler, const std::string& param) {
  // The handler is the key for removal, so equal handlers could not be told apart later. Testing
  // before the watcher exists means that a throw leaves no stray child.
  if (Find(handler) != m_conditionEvents.end()) {
    throw std::invalid_argument("The handler listens to a condition already");
  }
  ConditionWatcher* watcher = AddWatcher(*GetEntity(), type, param);
  if (!watcher) return;
  // The watcher gets its copy before the handler is moved into the list.
  watcher->StartListen(handler);
  m_conditionEvents.emplace_back(std::move(handler), watcher);
}

void ConditionEventComponent::RemoveListener(const ConditionHandler& handler) {
  const auto found = Find(handler);
  if (found == m_conditionEvents.end()) return;
  // Taken out first, because erasing the entry ends the handle that found refers to.
  ConditionWatcher* watcher = found->second.Get();
  m_conditionEvents.erase(found);
  framework::Entity::Destroy(watcher);
}

std::vector<ConditionEventComponent::Entry>::iterator ConditionEventComponent::Find(const ConditionHandler& handler) {
  return std::find_if(m_conditionEvents.begin(), m_conditionEvents.end(),
                      [&](const Entry& entry) { return entry.first == handler; });
}

}  // namespace emberwick::combat
