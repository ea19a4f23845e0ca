/*
 * Moves an entity with one linear tween at a time, towards a fixed point or a live target. Each
 * public move ends in Start, which replaces the running tween and chooses the callback for
 * arrival. For a target, Update repeats the same call with the stored speed or duration, so the
 * tween is rebuilt from the current positions.
 */
#include "combat/items/move_with_tween_component.h"

#include "combat/entity/combat_entity.h"

namespace emberwick::combat {

MoveWithTweenComponent& MoveWithTweenComponent::DoMoveToWithSpeed(CombatEntity& target, float speed) {
  m_speedType = SpeedType::Speed;
  m_speed = speed;
  m_target = &target;
  const Vec3 point = target.Position();
  Start(point, TravelTime(Moved().Position(), point, speed), &MoveWithTweenComponent::m_reachAction);
  return *this;
}

MoveWithTweenComponent& MoveWithTweenComponent::DoMoveToWithTime(CombatEntity& target, float seconds) {
  m_speedType = SpeedType::Duration;
  m_duration = seconds;
  m_target = &target;
  // The full time is granted anew at each restart. With 1 second and frames of 0.1, a distance of
  // 10 shrinks to 9, then 8.1.
  Start(target.Position(), seconds, &MoveWithTweenComponent::m_reachAction);
  return *this;
}

MoveWithTweenComponent& MoveWithTweenComponent::DoMoveToWithSpeed(Vec3 point, float speed) {
  m_speedType = SpeedType::Speed;
  m_speed = speed;
  return DoMoveTo(point, TravelTime(Moved().Position(), point, speed));
}

MoveWithTweenComponent& MoveWithTweenComponent::DoMoveTo(Vec3 destination, float seconds) {
  Start(destination, seconds, &MoveWithTweenComponent::m_moveFinishAction);
  return *this;
}

void MoveWithTweenComponent::Update() {
  // Moves to a point need no restart. After a followed target has gone, the last tween runs on to
  // where it was last seen.
  if (!m_target) return;
  if (m_speedType == SpeedType::Speed) {
    DoMoveToWithSpeed(*m_target, m_speed);
  } else {
    DoMoveToWithTime(*m_target, m_duration);
  }
}

void MoveWithTweenComponent::Start(Vec3 point, float seconds, Delegate<> MoveWithTweenComponent::*onArrival) {
  // Two live tweens would both write the position, so the old one goes first.
  m_moveTweener.Kill();
  m_moveTweener = TweenPosition(*this, Moved(), point, seconds);
  // The callback is looked up on arrival, since it is usually set after the move has been started.
  m_moveTweener.OnComplete({this, [this, onArrival] { (this->*onArrival)(); }});
}

engine::Tween TweenPosition(Object& owner, IPosition& moved, Vec3 point, float seconds) {
  return engine::TweenBetween(owner, moved.Position(), point, seconds, [&moved](Vec3 now) { moved.SetPosition(now); })
      .SetEase(engine::Ease::Linear);
}

float TravelTime(Vec3 from, Vec3 to, float speed) { return speed > 0 ? Distance(from, to) / speed : 0; }

}  // namespace emberwick::combat
