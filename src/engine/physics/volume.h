// The one solid that stands for every collider shape, and the geometry of overlaps and rays.
#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace emberwick::engine {

// An oriented box grown by `radius` on all sides. A box has no radius, a sphere no extents, a capsule one extent.
struct Volume {
  Vec3 center{0.f};
  Quat rotation = kNoRotation;
  Vec3 halfExtents{0.f};
  float radius = 0.f;

  // Half the size of the axis-aligned box round the volume.
  Vec3 Reach() const;
};

// Whether the volumes touch or overlap.
bool Overlap(const Volume& a, const Volume& b);

// How far a ray of unit `direction` travels before it meets the volume. A ray that starts inside does not meet it.
std::optional<float> RayDistance(const Volume& volume, const Vec3& origin, const Vec3& direction);

}  // namespace emberwick::engine
