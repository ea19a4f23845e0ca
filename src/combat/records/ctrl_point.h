// A control point of a projectile's path.
#pragma once

#include "engine/base/maths.h"

namespace emberwick::combat {

// A corner has no tangents, a smooth point keeps its two in line, and a Bézier corner leaves them independent.
enum class BezierPointType { corner = 0, smooth = 1, bezierCorner = 2 };

struct CtrlPoint {
  Vec3 InTangent() const;
  Vec3 OutTangent() const;
  void SetInTangent(Vec3 tangent);
  void SetOutTangent(Vec3 tangent);

  BezierPointType type = BezierPointType::corner;
  Vec3 position{};  // Ahead of, above and to the right of the caster's weapon.
  Vec3 inTangent{};
  Vec3 outTangent{};
};

}  // namespace emberwick::combat
