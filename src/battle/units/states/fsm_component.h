// A unit's machine of character states.
#pragma once

#include "battle/units/base/scene_object_component.h"
#include "battle/units/states/character_state.h"

namespace emberwick::battle {

// Starts with the idle state queued.
class SceneObjectMachine final : public framework::FSMMachine<SceneActorUnit, CharacterState> {
 public:
  SceneObjectMachine();

  void OnEvent(SceneActorUnit& unit, std::string_view name) const { GetState()->OnEvent(unit, name); }
};

class FSMComponent final : public SceneObjectComponent {
 public:
  SceneObjectMachine& FSM() { return m_fsmMachine; }

  // Queues a new state in place of any that waits. The switch comes with this component's next update.
  template <class State, class... Args>
  void FSMNextState(Args&&... args) {
    m_fsmMachine.NextState<State>(std::forward<Args>(args)...);
  }

  // The current state or, before the first update, the queued one.
  CharacterState& State() const { return *m_fsmMachine.GetState(); }
  bool IsIn(CharacterStateType type) const { return State().KindOf(type); }
  bool IsQueued(CharacterStateType type) const {
    const CharacterState* next = m_fsmMachine.GetNextState();
    return next && next->KindOf(type);
  }
  bool HasQueued() const { return m_fsmMachine.GetNextState() != nullptr; }
  bool IsDeadOrDying() const {
    return IsIn(CharacterStateType::DEAD_STATE) || IsQueued(CharacterStateType::DEAD_STATE);
  }

  // Queues idle, unless the unit is idle already, dead or about to attack.
  void RequestIdle();
  void RequestDead();
  // Tells a newly loaded model of the current state.
  void ResetAnimat() const;

 private:
  bool HasEntered() const { return m_fsmMachine.GetState() != m_fsmMachine.GetNextState(); }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void AskAheadOfDestroy(int level) const override {
    if (level == 0) __builtin_prefetch(m_fsmMachine.GetState());
  }

  SceneObjectMachine m_fsmMachine;
  SceneActorUnit* m_unit = nullptr;
  // The state of the unit's first death, made with the unit: a crowd that falls at once makes none. It holds nothing
  // but its kind and flag, so it is as one made at the death.
  std::unique_ptr<CharacterState> m_deadAhead;
};

}  // namespace emberwick::battle
