// Makes a node a member of the crowd.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/node.h"

namespace emberwick::engine {

class Navigation;

// Whoever moves the node, after each frame's updates an enabled agent gives way softly to the other agents and is put
// back on the mesh. One that stands well off the mesh is left alone. Disable it on whatever must keep its place, such
// as a corpse or a model shown in a panel.
//
// Given a destination, it also walks there by itself.
class NavAgent final : public Component {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  // Of two agents in each other's way, the lighter gives way more.
  float Mass() const { return m_mass; }
  void SetMass(float mass);
  float Height() const { return kHeight; }
  void SetSpeed(float speed) { m_speed = speed; }
  void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
  // Whether the agent turns its node the way it walks.
  void SetUpdateRotation(bool update) { m_updateRotation = update; }

  // Finds the path at once. False, and no path, when there is none.
  bool SetDestination(const Vec3& destination);
  // A stopped agent keeps its path.
  void SetStopped(bool stopped);
  bool HasPath() const { return !m_corners.empty(); }
  const std::vector<Vec3>& Corners() const { return m_corners; }
  // Along the path; 0 without one.
  float RemainingDistance() const { return RemainingDistanceFrom(GetNode()->Position()); }
  // Of its own walk in the last frame.
  const Vec3& Velocity() const { return m_velocity; }

  // For one who walks the node along a path of its own: moves the node to `position`, turned to face `forward` unless
  // that is nothing, when the crowd gives way in this frame, so that the node is moved once and not twice. Until then
  // the node keeps its place. A move or a turn of the node by anybody else in the meantime comes later, and so wins.
  // A disabled agent moves the node at once.
  void StepTo(const Vec3& position, const Vec3& forward);

 private:
  friend class Navigation;

  static constexpr float kHeight = 2.f;
  static constexpr float kLeastMass = 1e-3f;
  static constexpr uint32_t kUnlisted = UINT32_MAX;

  void OnEnabled() override;
  void OnDisabled() override;
  bool Walks() const { return (!m_stopped && HasPath()) || m_velocity != kZero; }
  // Tells the crowd what it keeps of this agent.
  void Relist() const;
  float RemainingDistanceFrom(const Vec3& from) const;
  // Where the agent's own walk takes it from `start`.
  Vec3 Walk(float seconds, const Vec3& start);

  float m_radius = 0.5f;
  float m_mass = 1.f;
  float m_speed = 3.5f;
  float m_stoppingDistance = 0.f;
  bool m_updateRotation = true;
  bool m_stopped = false;
  Vec3 m_velocity{0.f};
  std::vector<Vec3> m_corners;
  size_t m_nextCorner = 0;
  // Its place in the crowd's list while it is enabled.
  Navigation* m_crowd = nullptr;
  uint32_t m_slot = kUnlisted;
};

}  // namespace emberwick::engine
