// The condition listeners of a combat entity, each served by a watcher of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/trigger_types.h"

namespace emberwick::combat {

class ConditionWatcher;

class ConditionEventComponent : public Component {
 public:
  // A parameter that does not parse registers nothing. Throws std::invalid_argument for a handler that listens already.
  void AddListener(ConditionEventType type, ConditionHandler handler, const std::string& param);
  void RemoveListener(const ConditionHandler& handler);

 private:
  using Entry = std::pair<ConditionHandler, Handle<ConditionWatcher>>;

  std::vector<Entry>::iterator Find(const ConditionHandler& handler);

  std::vector<Entry> m_conditionEvents;
};

}  // namespace emberwick::combat
