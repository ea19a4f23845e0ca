// Nodes that steer round each other by velocity, on open ground. The game's units use engine::NavAgent instead.
#pragma once

#include <vector>

#include "engine/navigation/avoidance_simulator.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// Points here are a world x and z.
struct SceneObstacleVertices {
  std::vector<Vec2> Vertices;
};

// Follows its simulated agent, and steers it towards a target.
class ROVAgent final : public engine::Component {
 public:
  void SetNavTarget(const Vec3& target);
  void Stop() { NavStatus = 0; }

  int AgentId = 0;
  Vec2 TargetPosition{0.f};
  Vec3 SourceTarget{0.f};
  // Above 0 while moving.
  int NavStatus = 0;

 private:
  void OnFrame() override;
};

class RVOManager : public Singleton<RVOManager> {
 public:
  void InitRVO();
  void UpdateTick() { m_simulator.Step(); }

  // Returns the new agent's number; below 0 before InitRVO or for a node without a ROVAgent.
  int CreatAgent(engine::Node& object, Vec2 position);
  bool DeleteAgent(int agentId);
  // An unknown number is ignored, and stands at zero.
  void SetAgentPosition(int agentId, Vec2 position);
  Vec2 GetAgentPosition(int agentId);

  int AddObstacle(std::vector<Vec2> vertices) { return m_simulator.AddObstacle(std::move(vertices)); }
  // The simulator keeps its obstacles for good.
  void RemoveObstacle(int) {}

 private:
  friend class ROVAgent;

  engine::AvoidanceSimulator m_simulator;
};

}  // namespace emberwick::framework
