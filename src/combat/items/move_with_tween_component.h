// Moves its entity in a straight line to a point, or after a target.
#pragma once

#include "combat/entity/combat_entity_base.h"
#include "engine/tween/tween.h"

namespace emberwick::combat {

enum class SpeedType { Speed = 0, Duration = 1 };

// The entity must be an IPosition. All moves are linear, which keeps the stated speeds exact.
class MoveWithTweenComponent : public Component {
 public:
  // Both aim afresh every frame, for as long as the target lives. By time, the entity closes in but never arrives.
  MoveWithTweenComponent& DoMoveToWithSpeed(CombatEntity& target, float speed);
  MoveWithTweenComponent& DoMoveToWithTime(CombatEntity& target, float seconds);

  MoveWithTweenComponent& DoMoveToWithSpeed(Vec3 point, float speed);
  MoveWithTweenComponent& DoMoveTo(Vec3 destination, float seconds);

  // Called when a move to a point completes.
  void OnMoveFinish(Delegate<> callback) { m_moveFinishAction = std::move(callback); }
  // Called in every frame in which a followed target is reached.
  void OnReachTarget(Delegate<> callback) { m_reachAction = std::move(callback); }

 protected:
  void Update() override;

 private:
  IPosition& Moved() const { return dynamic_cast<IPosition&>(*GetEntity()); }
  void Start(Vec3 point, float seconds, Delegate<> MoveWithTweenComponent::*onArrival);

  combat::SpeedType m_speedType = combat::SpeedType::Speed;
  float m_speed = 0;
  float m_duration = 0;
  Handle<CombatEntity> m_target;
  engine::Tween m_moveTweener;
  Delegate<> m_moveFinishAction;
  Delegate<> m_reachAction;
};

// A linear tween of the position, which ends with `owner`.
engine::Tween TweenPosition(Object& owner, IPosition& moved, Vec3 point, float seconds);

// How long the way takes. Without a speed, it takes no time rather than for ever.
float TravelTime(Vec3 from, Vec3 to, float speed);

}  // namespace emberwick::combat
