// Placing and moving things on the scene's navigation mesh.
#pragma once

#include "engine/base/maths.h"

namespace emberwick::battle {

class SceneObjectBase;

struct SceneHelper {
  // Gives the unit the height of the mesh near it. False, and no change, for null or without a mesh in reach.
  static bool SceneObjectHeightSample(SceneObjectBase* unit);

  // Whether the mesh is within some hundreds of units, whatever the height. `hit` becomes its nearest point.
  static bool SamplePosition(const Vec3& position);
  static bool SamplePosition(const Vec3& position, Vec3& hit);

  // Whether the straight way is free and the target keeps a margin from every edge.
  static bool VerifyPosition(const Vec3& source, const Vec3& target);

  // Pulls the target of a step back until the way is free and the margin kept.
  static void NavPathProcess(const Vec3& source, Vec3& target);
};

}  // namespace emberwick::battle
