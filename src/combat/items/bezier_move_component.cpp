/*
 * Flies an item along a cubic Bezier path by chaining short linear tweens. DoMove resets the
 * progress, and each DoMoveNext advances it, evaluates the path there, turns the item and starts a
 * tween whose completion calls DoMoveNext again.
 */
#include "combat/items/bezier_move_component.h"

#include <algorithm>

#include "combat/items/move_with_tween_component.h"

namespace emberwick::combat {
namespace {

constexpr float kLeg = 0.1f;

// The tangents are offsets from their own points, so the inner control points are sums.
Vec3 OnSegment(const CtrlPoint& from, const CtrlPoint& to, float u) {
  const float v = 1 - u;
  return v * v * v * from.position + 3 * v * v * u * (from.position + from.OutTangent()) +
         3 * v * u * u * (to.position + to.InTangent()) + u * u * u * to.position;
}

}  // namespace

Vec3 BezierPath::Evaluate(float t) const {
  const float s = Clamp01(t) * static_cast<float>(ctrlPoints.size());
  // With four points, t = 0.3 gives s = 1.2: segment 1 at u = 0.2. From t = 0.75 on, the last
  // point is returned.
  const auto i = ToInt<size_t>(s);
  const Vec3 local = i + 1 < ctrlPoints.size() ? OnSegment(ctrlPoints[i], ctrlPoints[i + 1], s - static_cast<float>(i))
                                               : ctrlPoints.back().position;
  const float sine = std::sin(RotateAgree);
  const float cosine = std::cos(RotateAgree);
  return {OriginPosition.x + cosine * local.x - sine * local.z, OriginPosition.y + local.y,
          OriginPosition.z - (sine * local.x + cosine * local.z)};
}

void AbilityItemBezierMoveComponent::DoMove() {
  m_progress = 0;
  if (!m_path.ctrlPoints.empty()) DoMoveNext();
}

void AbilityItemBezierMoveComponent::DoMoveNext() {
  if (m_progress >= 1) return;
  // The cap ends the last leg at exactly 1 despite rounding, and the check above then stops the
  // chain.
  m_progress = std::min(m_progress + kLeg, 1.f);
  auto& item = dynamic_cast<IPosition&>(*GetEntity());
  const Vec3 target = m_path.Evaluate(m_progress);
  const Vec3 heading = Normalized(Flat(target - item.Position()));
  // A leg without horizontal movement has no heading, so the item keeps its rotation.
  if (heading != kZero) item.SetRotation(LookRotation(heading));
  TweenPosition(*this, item, target, TravelTime(item.Position(), target, m_speed))
      .OnComplete({this, &AbilityItemBezierMoveComponent::DoMoveNext});
}

}  // namespace emberwick::combat
