// Discs on a plane that steer round each other and round polygons by choosing their velocities, without a mesh.
#pragma once

#include <map>
#include <vector>

#include "engine/base/maths.h"

namespace emberwick::engine {

class AvoidanceSimulator {
 public:
  struct Settings {
    float timeStep = 0.f;
    float neighbourDistance = 0.f;
    int maxNeighbours = 0;
    // How many seconds ahead an agent looks, for other agents and for obstacles alike.
    float timeHorizon = 0.f;
    float radius = 0.f;
    float maxSpeed = 0.f;
  };

  struct Agent {
    Vec2 position{0.f};
    Vec2 velocity{0.f};
    Vec2 preferredVelocity{0.f};
  };

  void Configure(const Settings& settings) { m_settings = settings; }

  // Returns the agent's number, from 1; -1 before Configure.
  int AddAgent(Vec2 position);
  bool RemoveAgent(int number) { return m_agents.erase(number) > 0; }
  Agent* FindAgent(int number);

  // Returns the obstacle's number, from 0; -1 for fewer than two corners.
  int AddObstacle(std::vector<Vec2> corners);

  void Step();

 private:
  Vec2 ChooseVelocity(const Agent& agent) const;

  Settings m_settings;
  std::map<int, Agent> m_agents;
  std::vector<std::vector<Vec2>> m_obstacles;
  int m_lastNumber = 0;
};

}  // namespace emberwick::engine
