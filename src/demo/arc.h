// A throw along a ballistic arc to the point under the pointer, and a chest that bursts into coins.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace emberwick::engine {
class Camera;
class LineDrawer;
class Template;
}  // namespace emberwick::engine

namespace emberwick::demo {

// The launch that carries a throw from its start through a point `offset` away (`offset.x` along the ground, `offset.y`
// up) at the end of its flight, under a gravity `gravity` below 0.
struct Launch {
  float height = 0;  // of the top of the arc over the start
  float speed = 0;
  float angle = 0;  // in radians, above the ground
  float time = 0;
};
Launch LaunchTo(Vec2 offset, float gravity);
// Where a launch has carried the throw after `t` seconds, from `start` along the unit `direction` on the ground.
Vec3 PointOnArc(const Launch& launch, Vec3 start, Vec3 direction, float gravity, float t);
// The arc drawn: points `step` seconds apart, at least 0.01, and the last at the end of the flight.
std::vector<Vec3> ArcPath(const Launch& launch, Vec3 start, Vec3 direction, float gravity, float step);

class Chest final : public engine::Component {
 public:
  std::shared_ptr<const engine::Template> coinPrefab;  // hidden until the chest opens
  int coinAmount = 10;
  const std::vector<engine::Node*>& Coins() const { return coinPool; }

 protected:
  void OnStarted() override;

 private:
  void Open();
  std::vector<engine::Node*> coinPool;
};

class ChestRoot final : public engine::Component {
 public:
  Handle<engine::Node> fireObj;
  Handle<engine::LineDrawer> arcLine;
  float arcStep = 0.05f;
  float Speed = 1;
  Handle<engine::Camera> viewCamera;

  // Where the pointer last met the ground, and whether it has.
  bool HasTarget() const { return m_hasTarget; }
  Vec3 Target() const { return m_target; }
  bool IsFlying() const { return m_flightTime >= 0; }

 protected:
  void OnStarted() override;

 private:
  void OnFrame() override;

  bool m_hasTarget = false;
  Vec3 m_target{0, 0, 0};
  Launch m_launch;
  Vec3 m_direction{0, 0, 0};
  // The flight under way: its launch, from where, and how far into it; below 0 when none is.
  Launch m_flying;
  Vec3 m_flyingFrom{0, 0, 0};
  Vec3 m_flyingDirection{0, 0, 0};
  float m_flightTime = -1;
};

}  // namespace emberwick::demo
