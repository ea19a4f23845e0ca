// A walker with two behaviours, for a unit that needs no path: head straight for a point, or stand.
#pragma once

#include <string_view>

#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

class IState {
 public:
  virtual ~IState() = default;

  virtual void Enter() {}
  virtual void Update() {}
  virtual void Exit() {}
};

class IdleBehavior final : public IState {};

// Turns little by little to its target while it walks the way it faces.
class MoveBehaviour final : public IState {
 public:
  explicit MoveBehaviour(SceneObjectBase& owner) : m_owner(&owner) {}

  // In degrees; negative when `to` lies anticlockwise of `from`.
  static float VectorAngle(Vec2 from, Vec2 to);

  void Update() override;

  Vec3 TargetPos{0.f};
  float MoveSpeed = 3;

 private:
  Handle<SceneObjectBase> m_owner;
};

class BehaviourController {
 public:
  explicit BehaviourController(SceneObjectBase& owner) : m_owner(&owner), m_move(owner) {}
  BehaviourController(const BehaviourController&) = delete;
  BehaviourController& operator=(const BehaviourController&) = delete;

  // "Move" or "Idle"; any other name changes nothing.
  void ChangeBehaviour(std::string_view name);
  void Idle() { ChangeBehaviour("Idle"); }
  void Move() { ChangeBehaviour("Move"); }
  // The origin until it is set.
  void SetTarget(Vec3 target) { m_move.TargetPos = target; }
  // Goes idle near the target.
  void Update();

 private:
  Handle<SceneObjectBase> m_owner;
  MoveBehaviour m_move;
  IdleBehavior m_idle;
  IState* m_curState = &m_idle;
};

}  // namespace emberwick::battle
