// The listeners of a combat entity's action points.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/trigger_types.h"

namespace emberwick::combat {

class TouchPlan;

class ActionPoint {
 public:
  void AddListener(ActionPointHandler handler) {
    KeepForRuns();
    m_listeners.push_back(std::move(handler));
  }
  void RemoveListener(const ActionPointHandler& handler);
  // Newest first. A listener added or removed during the run is not called in it.
  void TriggerAllActions(CombatEntityBase& action);
  bool IsEmpty() const { return m_listeners.empty(); }
  const ActionPointHandler* Listeners() const { return m_listeners.data(); }

 private:
  // A run of the listeners in progress. Mostly none of them changes the list, which is then called as it stands; the
  // first change gives each run a copy of the list as it was, which the rest of that run follows.
  struct Run {
    Run* outer;
    std::vector<ActionPointHandler> before;
    bool changed = false;
  };

  void KeepForRuns();

  std::vector<ActionPointHandler> m_listeners;
  Run* m_runs = nullptr;  // The innermost.
};

class ActionPointComponent : public Component {
 public:
  void AddListener(ActionPointType type, ActionPointHandler handler);
  void RemoveListener(ActionPointType type, const ActionPointHandler& handler);
  // Null for a type that no action point has.
  ActionPoint* GetActionPoint(ActionPointType type);
  void TriggerActionPoint(ActionPointType type, CombatEntityBase& action);
  // Adds the lines of the points that a hit passes on its target, and of their listeners.
  void PlanHit(TouchPlan& plan) const;

 private:
  // Each type is one bit, or none: a slot for each lies inside the component, so that a blow on a crowd reads each
  // victim's points where its component is rather than down a tree of nodes of its own on the heap.
  static constexpr size_t kPointCount = 23;
  static_assert(std::bit_width(static_cast<uint32_t>(ActionPointType::PostReceiveAttackEffect)) == kPointCount);
  std::array<ActionPoint, kPointCount> m_actionPoints;
};

}  // namespace emberwick::combat
