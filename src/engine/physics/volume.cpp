#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <optional>

namespace emberwick::engine {
namespace {

constexpr float kContactGap = 1e-3f;
constexpr int kMaxRaySteps = 32;
// The band round the sum of two radii in which a capsule's segment leaves the decision to the general search: wider
// than both that search's tolerance and the rounding of the sums.
constexpr float kSegmentBand = 1e-3f;
constexpr float kSegmentGap = 1e-3f;

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

btTransform Placement(const Volume& volume) {
  const Quat& q = volume.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.center));
}

// From the nearest point of the volume's box to the point, in world axes.
Vec3 OffsetFromBox(const Volume& volume, const Vec3& point) {
  const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
  return volume.rotation * (local - glm::clamp(local, -volume.halfExtents, volume.halfExtents));
}

float GapBetweenBoxes(const Volume& a, const Volume& b) {
  if (a.halfExtents == Vec3(0.f)) return glm::length(OffsetFromBox(b, a.center));
  if (b.halfExtents == Vec3(0.f)) return glm::length(OffsetFromBox(a, b.center));

  btBoxShape boxA(ToBullet(a.halfExtents)), boxB(ToBullet(b.halfExtents));
  boxA.setMargin(0.f);
  boxB.setMargin(0.f);
  btGjkEpaSolver2::sResults results{};
  const bool apart =
      btGjkEpaSolver2::Distance(&boxA, Placement(a), &boxB, Placement(b), ToBullet(b.center - a.center), results);
  return apart ? results.distance : 0.f;
}

// The half of a volume's core along its one axis, if its box has no width or depth: a capsule's, or a line's.
std::optional<Vec3> HalfSegment(const Volume& volume) {
  const Vec3& half = volume.halfExtents;
  const int axes = (half.x != 0.f) + (half.y != 0.f) + (half.z != 0.f);
  if (axes != 1) return std::nullopt;
  return volume.rotation * half;
}

// A capsule (or a line) beside a box is mostly settled by how far the box lies from its segment's middle and its ends,
// save in a thin band round the sum of their radii: there the general search decides, so that a contact at the edge
// comes out as it always has. The nearest of the three points bounds the gap from above, the middle less the half
// length from below.
std::optional<bool> SettledBySegment(const Volume& box, const Volume& capsule) {
  const auto half = HalfSegment(capsule);
  if (!half) return std::nullopt;
  const float reach = box.radius + capsule.radius;
  const float fromMiddle = glm::length(OffsetFromBox(box, capsule.center));
  if (fromMiddle - glm::length(*half) >= reach * (1.f + kSegmentBand) + kSegmentGap) return false;
  const float nearest = std::min({fromMiddle, glm::length(OffsetFromBox(box, capsule.center + *half)),
                                  glm::length(OffsetFromBox(box, capsule.center - *half))});
  if (nearest <= reach * (1.f - kSegmentBand) - kSegmentGap) return true;
  return std::nullopt;
}

}  // namespace

Vec3 Volume::Reach() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
         radius;
}

bool Overlap(const Volume& a, const Volume& b) {
  // A ball is measured as it is, a capsule mostly by its segment, without the general search.
  if (a.halfExtents != Vec3(0.f) && b.halfExtents != Vec3(0.f)) {
    if (const auto settled = SettledBySegment(a, b)) return *settled;
    if (const auto settled = SettledBySegment(b, a)) return *settled;
  }
  return GapBetweenBoxes(a, b) <= a.radius + b.radius;
}

std::optional<float> RayDistance(const Volume& volume, const Vec3& origin, const Vec3& direction) {
  // The volume is convex, so the ray can safely advance to the plane that touches its nearest point.
  float travelled = 0.f;
  for (int step = 0; step < kMaxRaySteps; ++step) {
    const Vec3 offset = OffsetFromBox(volume, origin + direction * travelled);
    const float gap = glm::length(offset) - volume.radius;
    if (gap <= kContactGap) return step == 0 ? std::nullopt : std::optional(travelled);
    const float approach = -glm::dot(glm::normalize(offset), direction);
    if (!(approach > 0.f)) break;
    travelled += gap / approach;
  }
  return std::nullopt;
}

}  // namespace emberwick::engine
