// The light that meshes are shaded with.
#pragma once

#include "engine/base/maths.h"

namespace emberwick::engine {

// The defaults flatter a single figure, as in a portrait or a panel; their key light turns with the camera.
struct Lighting {
  // The colour of a vertex without lamps, tint or flash. The mesh shader does the same sum.
  Vec3 Shade(Vec3 color, float glow, Vec3 normal, Vec3 toEye) const;

  Vec3 toKey{-0.45f, 0.55f, -0.7f};
  Color key{0.52f, 0.46f, 0.34f, 1};
  Color sky{0.64f, 0.64f, 0.76f, 1};     // Ambient light from above,
  Color ground{0.54f, 0.46f, 0.58f, 1};  // and from below.
  Color rim{0.3f, 0.36f, 0.5f, 1};
};

// A lamp lights the meshes within its range, and shows as a halo.
struct PointLight {
  Vec3 position;
  float range;
  Vec3 color;
  float haloRadius;
};

}  // namespace emberwick::engine
