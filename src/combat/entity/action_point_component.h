// The listeners of a combat entity's action points.
#pragma once

#include <map>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/trigger_types.h"

namespace emberwick::combat {

class ActionPoint {
 public:
  void AddListener(ActionPointHandler handler) { m_listeners.push_back(std::move(handler)); }
  void RemoveListener(const ActionPointHandler& handler);
  // Newest first. A listener added or removed during the run is not called in it.
  void TriggerAllActions(CombatEntityBase& action);

 private:
  std::vector<ActionPointHandler> m_listeners;
};

class ActionPointComponent : public Component {
 public:
  void AddListener(ActionPointType type, ActionPointHandler handler);
  void RemoveListener(ActionPointType type, const ActionPointHandler& handler);
  ActionPoint* GetActionPoint(ActionPointType type);
  void TriggerActionPoint(ActionPointType type, CombatEntityBase& action);

 private:
  std::map<ActionPointType, ActionPoint> m_actionPoints;
};

}  // namespace emberwick::combat
