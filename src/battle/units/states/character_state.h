// What a unit is doing: standing, walking, attacking, lying dead. The state drives the animator.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/fsm_machine.h"

namespace emberwick::battle {

class SceneActorUnit;

enum class CharacterStateType : int32_t {
  IDLE_STATE,
  FIGHT_IDLE_STATE,
  DEAD_STATE,
  MOVE_STATE,
  PUSH_MOVE_STATE,
  SPRINT_MOVE_STATE,
  SKILL_STATE,
  PRE_SKILL_STATE,
  HIT_STATE,
  GROW_STATE,
  SHOW_IDLE_STATE,
  Mine_STATE,
  Mood_STATE,
  Meditation_STATE,
  ROLL_STATE,
  JUMP_STATE,
  JUMP_MOVE_STATE,
  FLY_MOVE_STATE,
};

// Holds one animator flag up for as long as it lasts. An override of Enter or Release calls this class's too.
class CharacterState : public framework::IState<SceneActorUnit> {
 public:
  CharacterStateType GetType() const { return m_type; }
  bool KindOf(CharacterStateType type) const { return m_type == type; }
  // Whether a request to move may replace the state.
  virtual bool IsCanMove() const;
  virtual bool IsCanSkill() const { return IsCanMove(); }

  void Enter(SceneActorUnit& unit) override { ResetAnimat(unit); }
  void Release(SceneActorUnit& unit) override { SetFlag(unit, m_flag, false); }
  // Raises the flag again, for a model that arrived after the state began.
  void ResetAnimat(SceneActorUnit& unit) const { SetFlag(unit, m_flag, true); }
  // An animation event.
  virtual void OnEvent(SceneActorUnit& unit, std::string_view name) {}

 protected:
  // `flag` is a literal; empty for none.
  CharacterState(CharacterStateType type, std::string_view flag) : m_type(type), m_flag(flag) {}

  // `flag` is a literal: its place in the rig is found again by its address.
  static void SetFlag(SceneActorUnit& unit, std::string_view flag, bool value);

 private:
  CharacterStateType m_type;
  std::string_view m_flag;
};

}  // namespace emberwick::battle
