#include "engine/navigation/avoidance_simulator.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include <algorithm>

namespace emberwick::engine {
namespace {

constexpr int kMaxWalls = 64;

Vec3 OnGround(Vec2 point) { return {point.x, 0.f, point.y}; }

dtObstacleAvoidanceParams Sampling(float timeHorizon) {
  return {.velBias = 0.4f,
          .weightDesVel = 2.f,
          .weightCurVel = 0.75f,
          .weightSide = 0.75f,
          .weightToi = 2.5f,
          .horizTime = timeHorizon,
          .adaptiveDivs = 7,
          .adaptiveRings = 2,
          .adaptiveDepth = 5};
}

float DistanceToWall(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float squared = glm::dot(along, along);
  return glm::distance(point, Lerp(from, to, squared > 0.f ? glm::dot(point - from, along) / squared : 0.f));
}

}  // namespace

int AvoidanceSimulator::AddAgent(Vec2 position) {
  if (m_settings.timeStep <= 0.f) return -1;
  m_agents[++m_lastNumber].position = position;
  return m_lastNumber;
}

AvoidanceSimulator::Agent* AvoidanceSimulator::FindAgent(int number) {
  const auto found = m_agents.find(number);
  return found == m_agents.end() ? nullptr : &found->second;
}

int AvoidanceSimulator::AddObstacle(std::vector<Vec2> corners) {
  if (corners.size() < 2) return -1;
  m_obstacles.push_back(std::move(corners));
  return static_cast<int>(m_obstacles.size()) - 1;
}

void AvoidanceSimulator::Step() {
  // All choose before any moves, so that the order of the agents does not matter.
  std::vector<Vec2> chosen;
  for (const auto& [number, agent] : m_agents) chosen.push_back(ChooseVelocity(agent));
  auto velocity = chosen.begin();
  for (auto& [number, agent] : m_agents) {
    agent.velocity = *velocity++;
    agent.position += agent.velocity * m_settings.timeStep;
  }
}

Vec2 AvoidanceSimulator::ChooseVelocity(const Agent& agent) const {
  if (agent.preferredVelocity == Vec2(0.f)) return Vec2(0.f);
  const auto distance = [&](const Agent* other) { return glm::distance(other->position, agent.position); };
  std::vector<const Agent*> neighbours;
  for (const auto& [number, other] : m_agents) {
    if (&other != &agent && distance(&other) <= m_settings.neighbourDistance) neighbours.push_back(&other);
  }
  std::ranges::stable_sort(neighbours, {}, distance);

  // The query keeps the first neighbours and walls that it has room for.
  dtObstacleAvoidanceQuery query;
  query.init(m_settings.maxNeighbours, kMaxWalls);
  for (const Agent* other : neighbours) {
    const Vec3 at = OnGround(other->position), going = OnGround(other->velocity);
    const Vec3 wish = OnGround(other->preferredVelocity);
    query.addCircle(&at.x, m_settings.radius, &going.x, &wish.x);
  }
  for (const std::vector<Vec2>& corners : m_obstacles) {
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
      if (DistanceToWall(agent.position, from, to) > m_settings.timeHorizon * m_settings.maxSpeed) continue;
      const Vec3 start = OnGround(from), end = OnGround(to);
      query.addSegment(&start.x, &end.x);
    }
  }

  const Vec3 at = OnGround(agent.position), going = OnGround(agent.velocity), wish = OnGround(agent.preferredVelocity);
  const dtObstacleAvoidanceParams sampling = Sampling(m_settings.timeHorizon);
  Vec3 result{0.f};
  query.sampleVelocityAdaptive(&at.x, m_settings.radius, m_settings.maxSpeed, &going.x, &wish.x, &result.x, &sampling);
  return {result.x, result.z};
}

}  // namespace emberwick::engine
