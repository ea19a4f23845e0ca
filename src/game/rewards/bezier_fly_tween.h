// Sends a swarm of icons to one point, each along a curve of its own.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace emberwick::game {

struct BezierFlyTween {
  // Points are local positions. `action` runs when all have arrived; the flight ends early with `owner`.
  static engine::Tween Init(Object& owner, std::span<engine::Node* const> objects, Vec3 startPoint, Vec3 endPoint,
                            Delegate<> action);
  // `segmentNum` + 1 points, the first and the last exact.
  static std::vector<Vec3> GetBeizerList(int segmentNum, Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint);
  // The curve has a single control point.
  static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
};

}  // namespace emberwick::game
