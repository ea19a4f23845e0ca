// Ready-made tweens of a node's position, rotation and scale.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace emberwick::engine {

Tween TweenMove(Node& node, const Vec3& position, float seconds);
Tween TweenLocalMove(Node& node, const Vec3& localPosition, float seconds);
Tween TweenScale(Node& node, const Vec3& scale, float seconds);
Tween TweenScale(Node& node, float scale, float seconds);

// Turns the short way round to the local Euler angles, in degrees.
Tween TweenLocalRotate(Node& node, const Vec3& degrees, float seconds);
// Turns by the Euler angles, in degrees, which may be more than a full turn.
Tween TweenRotateBy(Node& node, const Vec3& degrees, float seconds);

// Moves the local position at an even pace along a Catmull-Rom curve from where it is through `points`.
Tween TweenLocalPath(Node& node, std::vector<Vec3> points, float seconds, int samplesPerSegment = 10);

// Swings the scale out by `punch` and lets it settle back. `vibrations` counts swings a second; `elasticity`, from 0
// to 1, is how far they reach to the other side.
Tween TweenPunchScale(Node& node, const Vec3& punch, float seconds, int vibrations = 10, float elasticity = 1.f);
// The offset from the rest scale that such a punch shows at `at`, from 0 at its start to 1 at its end, for a tween
// that moves more than the scale alone.
Vec3 PunchAt(const Vec3& punch, float seconds, float at, int vibrations = 10, float elasticity = 1.f);

// The same punch for many that are alike, its turning points worked out once: `At` gives what PunchAt would.
class Punch {
 public:
  explicit Punch(const Vec3& punch, float seconds, int vibrations = 10, float elasticity = 1.f);
  Vec3 At(float at) const;

 private:
  std::vector<Vec3> m_turns;
};

// Jolts the local position by up to `strength` along each axis, fading out, and ends where it began. `vibrations`
// counts jolts a second; each points away from the last, give or take `randomness` degrees.
Tween TweenShakePosition(Node& node, const Vec3& strength, float seconds, int vibrations = 10, float randomness = 90.f);

}  // namespace emberwick::engine
