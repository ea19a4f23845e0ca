// The flat shapes from which a navigation mesh is built.
#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace emberwick::engine {

// A convex polygon in world space, its corners in either winding.
using NavOutline = std::vector<Vec3>;

// Ground may overlap other ground but not lie above it: a place has one floor. A blocker cuts whatever is under it.
struct NavGeometry {
  std::vector<NavOutline> ground;
  std::vector<NavOutline> blockers;
};

// The mesh stays this far from the rim of the ground and from every blocker, so that a body on it touches neither.
inline constexpr float kNavClearance = 0.5f;

}  // namespace emberwick::engine
