// The navigation mesh of the current scene, and the crowd of agents on it.
#pragma once

#include <cstdint>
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
  ~Navigation() override;

 private:
  friend class NavAgent;
  friend class NavObstacle;
  friend class NavShape;

  // What the frame's walk reads of an enabled agent, kept side by side in the order in which they were enabled.
  struct Slot {
    // Null once the agent has left, until the next walk closes the gap.
    NavAgent* agent = nullptr;
    Node* node = nullptr;
    float radius = 0.f;
    float mass = 1.f;
    // Whether the agent walks a path of its own.
    bool walks = false;
    // A step handed over by StepTo: where to, which way, and the node's local place and turn when it was handed over.
    bool steps = false;
    Vec3 stepTo{0.f};
    Vec3 forward{0.f};
    Vec3 heldFrom{0.f};
    Vec3 heldPosition{0.f};
    Quat heldRotation{1, 0, 0, 0};
  };

  void OnShapesChanged() { m_shapesChanged = true; }
  void OnObstaclesChanged() { m_obstaclesChanged = true; }
  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Relist(const NavAgent& agent);
  void HoldStep(uint32_t slot, const Vec3& position, const Vec3& forward);

  void Bake();
  void Carve();
  void MoveAgents();
  void CloseGaps();
  // Where the slot's node stands now, and where its step and its own walk would take it.
  struct Start {
    Vec3 was{0.f};
    Vec3 at{0.f};
    bool turns = false;
    Vec3 forward{0.f};
  };
  Start StartOf(Slot& slot, float seconds);
  void Place(Slot& slot, const Start& start, const Vec3& place);

  NavMesh m_mesh;
  bool m_shapesChanged = false;
  bool m_obstaclesChanged = false;
  std::vector<NavObstacle*> m_obstacles;
  std::vector<Slot> m_slots;
  bool m_hasGaps = false;

  Separation m_separation;
  // The agents that are on the mesh in this frame: each one's slot and start, with its place there, and a body for
  // each.
  struct OnMesh {
    uint32_t slot = 0;
    Start start;
    Vec3 place{0.f};
  };
  std::vector<OnMesh> m_crowd;
  std::vector<CrowdBody> m_bodies;
  // How far each member of the crowd is pushed in this frame.
  std::vector<Vec3> m_steps;
};

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine
