// The navigation mesh of the current scene, and the crowd of agents on it.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_shapes.h"
#include "engine/navigation/separation.h"
#include "engine/scene/component_registry.h"

namespace emberwick::engine {

class Navigation final : public Object {
 public:
  // Up to date with the world's ground, blockers and obstacles; baked by the first call after they changed.
  static const NavMesh& Mesh();

  static Navigation& Instance();
  Navigation();

 private:
  friend class NavAgent;
  friend class NavObstacle;
  friend class NavShape;

  void OnShapesChanged() { m_shapesChanged = true; }
  void OnObstaclesChanged() { m_obstaclesChanged = true; }
  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);
  void Add(NavAgent& agent) { m_agents.push_back(&agent); }
  // An agent is listed once, so the search stops at it.
  void Remove(NavAgent& agent) {
    if (const auto found = std::ranges::find(m_agents, &agent); found != m_agents.end()) m_agents.erase(found);
  }

  void Bake();
  void Carve();
  void MoveAgents();

  NavMesh m_mesh;
  bool m_shapesChanged = false;
  bool m_obstaclesChanged = false;
  std::vector<NavObstacle*> m_obstacles;
  std::vector<NavAgent*> m_agents;

  Separation m_separation;
  // The nodes of the agents that are on the mesh in this frame, each with its place there, and a body for each.
  std::vector<std::pair<Node*, Vec3>> m_crowd;
  std::vector<CrowdBody> m_bodies;
};

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine
