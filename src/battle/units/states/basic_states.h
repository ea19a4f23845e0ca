// The states of a unit that stands, walks, is shoved or lies dead.
#pragma once

#include "battle/units/fighter/unit_effects.h"
#include "battle/units/states/character_state.h"

namespace emberwick::battle {

class MainCharacterIdleState final : public CharacterState {
 public:
  MainCharacterIdleState() : CharacterState(CharacterStateType::IDLE_STATE, "idle") {}
};

// The eager pose of a chest or a tower that the player can afford.
class ChestBoxIdleState final : public CharacterState {
 public:
  ChestBoxIdleState() : CharacterState(CharacterStateType::IDLE_STATE, "idle2") {}
};

class MainCharacterDeadState final : public CharacterState {
 public:
  MainCharacterDeadState() : CharacterState(CharacterStateType::DEAD_STATE, "dead") {}

  void Release(SceneActorUnit& unit) override;
};

// Only the look of walking: the path follower does the moving.
class MainCharacterMoveState final : public CharacterState {
 public:
  MainCharacterMoveState() : CharacterState(CharacterStateType::MOVE_STATE, "move") {}
};

// Counts as walking. A hero kicks up dust.
class MainCharacterSprintMove final : public CharacterState {
 public:
  MainCharacterSprintMove() : CharacterState(CharacterStateType::MOVE_STATE, "sprintmove") {}

  void Enter(SceneActorUnit& unit) override;
  void Release(SceneActorUnit& unit) override;

 private:
  EffectHandle m_footPrint;
};

// A knock-back: slides to the position as far as the way is free, staggers there, then goes idle.
class MainCharacterPushMoveState final : public CharacterState {
 public:
  explicit MainCharacterPushMoveState(Vec3 targetPos)
      : CharacterState(CharacterStateType::PUSH_MOVE_STATE, "hit"), m_targetPos(targetPos) {}

  void Enter(SceneActorUnit& unit) override;
  void Update(SceneActorUnit& unit) override;
  void OnEvent(SceneActorUnit& unit, std::string_view name) override;

 private:
  Vec3 m_targetPos;
  Vec3 m_startPos{0.f};
  float m_timer = 0;
};

}  // namespace emberwick::battle
