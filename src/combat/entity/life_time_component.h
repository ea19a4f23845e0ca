// Destroys its entity after a span of game time.
#pragma once

#include "combat/entity/combat_entity_base.h"
#include "combat/entity/task_slot.h"

namespace emberwick::combat {

// Starts a timer in Awake and destroys the entity it belongs to when the time is up. If the
// component goes first, it cancels the timer, which would otherwise call into a dead object.
class LifeTimeComponent : public Component {
 public:
  explicit LifeTimeComponent(float seconds) : m_seconds(seconds) {}

 protected:
  void Awake() override { m_lifeTimer.After(m_seconds, {this, &LifeTimeComponent::DestroyEntity}); }
  void OnDestroy() override { m_lifeTimer.Cancel(); }

 private:
  void DestroyEntity() { framework::Entity::Destroy(GetEntity()); }

  float m_seconds;
  TaskSlot m_lifeTimer;
};

}  // namespace emberwick::combat
