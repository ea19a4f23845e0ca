/*
 * Passes death and idling to a unit's BehaviorComponent, or to its state machine where it has
 * none.
 */
#include "battle/units/base/scene_actor_unit.h"

#include "battle/units/motion/behavior_component.h"
#include "battle/units/states/basic_states.h"
#include "battle/units/states/fsm_component.h"

namespace emberwick::battle {

void SceneActorUnit::Dead() {
  if (IsDead()) return;
  // Set before the calls below, so a further call to Dead from within them returns at once.
  SetIsDead(true);
  if (auto* behavior = FindBehavior()) {
    behavior->Dead();
  } else if (auto* fsm = GetComponent<FSMComponent>()) {
    fsm->RequestDead();
  }
  OnDead();
}

BehaviorComponent* SceneActorUnit::FindBehavior() const { return GetComponent<BehaviorComponent>(); }

void SceneActorUnit::Idle() {
  if (auto* behavior = GetComponent<BehaviorComponent>()) return behavior->Idle();
  auto* fsm = GetComponent<FSMComponent>();
  // A unit already idle is left alone, so repeated calls do not enter the state again.
  if (fsm && !fsm->IsIn(CharacterStateType::IDLE_STATE)) fsm->FSMNextState<MainCharacterIdleState>();
}

}  // namespace emberwick::battle
