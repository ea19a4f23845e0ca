/*
 * Each update tests the distance to the target first, goes idle when it is short enough, and only
 * then runs the current state, so no step is taken after arriving.
 */
#include "battle/units/motion/behaviour_controller.h"

#include "engine/base/clock.h"

namespace emberwick::battle {
namespace {

constexpr float kStopDistance = 3;

}  // namespace

float MoveBehaviour::VectorAngle(Vec2 from, Vec2 to) {
  const float angle = AngleBetween(Vec3(from, 0), Vec3(to, 0));
  // From (1, 0) to (0, 1) the cross product is 1, which gives -90.
  return from.x * to.y - from.y * to.x > 0 ? -angle : angle;
}

void MoveBehaviour::Update() {
  engine::Node& node = *m_owner->GetNode();
  const float step = MoveSpeed * Clock::Main().DeltaTime();
  // One step serves as turn and distance: speed 3 over 0.02 s turns 6% of the remaining angle and
  // walks 0.06.
  node.SetRotation(Slerp(node.Rotation(), LookRotation(Flat(TargetPos - node.Position())), step));
  node.SetPosition(node.Position() + node.Forward() * step);
}

void BehaviourController::ChangeBehaviour(std::string_view name) {
  if (name != "Move" && name != "Idle") return;
  m_curState->Exit();
  m_curState = name == "Move" ? static_cast<IState*>(&m_move) : &m_idle;
  m_curState->Enter();
}

void BehaviourController::Update() {
  if (!m_owner) return;
  if (Distance(Flat(m_owner->GetPos()), m_move.TargetPos) <= kStopDistance) Idle();
  m_curState->Update();
}

}  // namespace emberwick::battle
