/*
 * Ties scene nodes to agents in an avoidance simulation. CreatAgent links a node's ROVAgent to a
 * simulated agent, UpdateTick advances the simulation, and OnFrame copies the agent's position to
 * the node and sets the velocity it wants for a later step. InitRVO has to run before agents are
 * created.
 */
#include "framework/presentation/navigation/rvo_manager.h"

#include "engine/base/random.h"

namespace emberwick::framework {
namespace {

constexpr float kLeastFacingSpeed = 0.01f;
constexpr float kArriveDistance = 1.f;
// Breaks the deadlock of two agents that meet exactly head on.
constexpr float kPerturbation = 0.0001f;

}  // namespace

void ROVAgent::SetNavTarget(const Vec3& target) {
  TargetPosition = {target.x, target.z};
  SourceTarget = target;
  NavStatus = 1;
}

void ROVAgent::OnFrame() {
  auto* agent = RVOManager::Instance().m_simulator.FindAgent(AgentId);
  if (!agent) return;

  engine::Node& node = *GetNode();
  // The simulation is flat, so the node keeps its own height: agent (3, 7) with the node at height
  // 2 gives (3, 2, 7).
  node.SetPosition({agent->position.x, node.Position().y, agent->position.y});
  const Vec2 wish = agent->preferredVelocity;
  if (std::abs(wish.x) > kLeastFacingSpeed && std::abs(wish.y) > kLeastFacingSpeed) {
    node.SetForward({wish.x, 0, wish.y});
  }

  const Vec2 way = TargetPosition - agent->position;
  // Arriving doesn't reset NavStatus, so an agent that is moved more than kArriveDistance from its
  // target sets off again.
  if (NavStatus <= 0 || glm::length(way) <= kArriveDistance) {
    agent->velocity = agent->preferredVelocity = Vec2(0.f);
    return;
  }
  // The length is about 1 whether the target is 2 or 20 units away, which matches the maxSpeed set
  // in InitRVO.
  agent->preferredVelocity = Normalized(way) + Random::Main().InsideUnitCircle() * kPerturbation;
}

void RVOManager::InitRVO() {
  // At maxSpeed 1, a step of 0.25 carries an agent at most 0.25 units, however long the frame was.
  m_simulator.Configure(
      {.timeStep = 0.25f, .neighbourDistance = 5, .maxNeighbours = 5, .timeHorizon = 5, .radius = 1, .maxSpeed = 1});
}

int RVOManager::CreatAgent(engine::Node& object, Vec2 position) {
  auto* agent = object.GetComponent<ROVAgent>();
  const int agentId = agent ? m_simulator.AddAgent(position) : -1;
  // A result of -1 leaves the component's number as it was.
  if (agentId > 0) agent->AgentId = agentId;
  return agentId;
}

bool RVOManager::DeleteAgent(int agentId) { return m_simulator.RemoveAgent(agentId); }

void RVOManager::SetAgentPosition(int agentId, Vec2 position) {
  if (auto* agent = m_simulator.FindAgent(agentId)) agent->position = position;
}

Vec2 RVOManager::GetAgentPosition(int agentId) {
  const auto* agent = m_simulator.FindAgent(agentId);
  return agent ? agent->position : Vec2(0.f);
}

}  // namespace emberwick::framework
