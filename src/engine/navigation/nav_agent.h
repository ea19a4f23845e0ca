// Makes a node a member of the crowd.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace emberwick::engine {

// Whoever moves the node, after each frame's updates an enabled agent gives way softly to the other agents and is put
// back on the mesh. One that stands well off the mesh is left alone. Disable it on whatever must keep its place, such
// as a corpse or a model shown in a panel.
//
// Given a destination, it also walks there by itself.
class NavAgent final : public Component {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }
  // Of two agents in each other's way, the lighter gives way more.
  float Mass() const { return m_mass; }
  void SetMass(float mass) { m_mass = std::max(mass, kLeastMass); }
  float Height() const { return kHeight; }
  void SetSpeed(float speed) { m_speed = speed; }
  void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
  // Whether the agent turns its node the way it walks.
  void SetUpdateRotation(bool update) { m_updateRotation = update; }

  // Finds the path at once. False, and no path, when there is none.
  bool SetDestination(const Vec3& destination);
  // A stopped agent keeps its path.
  void SetStopped(bool stopped) { m_stopped = stopped; }
  bool HasPath() const { return !m_corners.empty(); }
  const std::vector<Vec3>& Corners() const { return m_corners; }
  // Along the path; 0 without one.
  float RemainingDistance() const;
  // Of its own walk in the last frame.
  const Vec3& Velocity() const { return m_velocity; }

 private:
  friend class Navigation;

  static constexpr float kHeight = 2.f;
  static constexpr float kLeastMass = 1e-3f;

  void OnEnabled() override;
  void OnDisabled() override;
  void Walk(float seconds);

  float m_radius = 0.5f;
  float m_mass = 1.f;
  float m_speed = 3.5f;
  float m_stoppingDistance = 0.f;
  bool m_updateRotation = true;
  bool m_stopped = false;
  Vec3 m_velocity{0.f};
  std::vector<Vec3> m_corners;
  size_t m_nextCorner = 0;
};

}  // namespace emberwick::engine
