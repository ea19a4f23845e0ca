#include "battle/units/base/scene_actor_unit.h"

namespace emberwick::battle {

void SceneActorUnit::Dead() {
  if (IsDead()) return;
  SetIsDead(true);
  // TODO(units): call BehaviorComponent::Dead, or without one queue the dead state on the FSMComponent
  OnDead();
}

void SceneActorUnit::Idle() {
  // TODO(units): call BehaviorComponent::Idle, or without one queue the idle state on the FSMComponent
}

}  // namespace emberwick::battle
