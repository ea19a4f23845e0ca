#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace emberwick::engine {
namespace {

constexpr float kContactGap = 1e-3f;
constexpr int kMaxRaySteps = 32;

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

}  // namespace

Vec3 Volume::Reach() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
         radius;
}

bool Overlap(const Volume& a, const Volume& b) { return GapBetweenBoxes(a, b) <= a.radius + b.radius; }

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
