/*
 * Queues idle and death for a unit under their own conditions and runs the unit's state machine.
 * Requests only fill the queue; the switch comes in Update.
 */
#include "battle/units/states/fsm_component.h"

#include "battle/units/base/scene_actor_unit.h"
#include "battle/units/states/basic_states.h"

namespace emberwick::battle {

SceneObjectMachine::SceneObjectMachine() { NextState<MainCharacterIdleState>(); }

void FSMComponent::RequestIdle() {
  if (IsDeadOrDying() || IsIn(CharacterStateType::IDLE_STATE) || IsQueued(CharacterStateType::SKILL_STATE)) return;
  FSMNextState<MainCharacterIdleState>();
}

void FSMComponent::RequestDead() {
  if (IsIn(CharacterStateType::DEAD_STATE)) return;
  if (!m_deadAhead) return FSMNextState<MainCharacterDeadState>();
  // The move empties m_deadAhead, so a later death takes the branch above and builds its own
  // state.
  m_fsmMachine.NextState(std::move(m_deadAhead));
}

void FSMComponent::ResetAnimat() const {
  if (HasEntered()) State().ResetAnimat(*m_unit);
}

void FSMComponent::Awake() {
  m_unit = &dynamic_cast<SceneActorUnit&>(*Owner());
  m_deadAhead = std::make_unique<MainCharacterDeadState>();
}

void FSMComponent::Update() { m_fsmMachine.Update(*m_unit); }

// The state may hold an effect that is not the unit's child, such as a wind-up's marker.
void FSMComponent::OnDestroy() {
  // A state still waiting in the queue was never entered, so it has nothing to release.
  if (HasEntered()) State().Release(*m_unit);
}

}  // namespace emberwick::battle
