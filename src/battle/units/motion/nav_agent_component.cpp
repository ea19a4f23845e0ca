/*
 * Walking is left to the agent on the unit's node, and a copy of its corners is kept for readers
 * of the path.
 */
#include "battle/units/motion/nav_agent_component.h"

#include "battle/units/base/scene_object_base.h"
#include "engine/navigation/navigation.h"

namespace emberwick::battle {

void NavAgentComponent::Awake() { m_navMeshAgent = Owner()->GetNode()->GetOrAddComponent<engine::NavAgent>(); }

ENavAgentErrorCode NavAgentComponent::SetDestination(Vec3 destination, float arriveDistance) {
  // Refused before anything is changed, so a walk under way goes on.
  if (!SamplePosition(destination)) return ENavAgentErrorCode::TargetPosInvalid;
  // Set before HasPath is asked, since that compares the remaining distance with it.
  m_arriveDistance = arriveDistance;
  m_navMeshAgent->SetStopped(false);
  if (!m_navMeshAgent->SetDestination(destination) || !HasPath()) return ENavAgentErrorCode::PathNotFound;
  m_navPathList = m_navMeshAgent->Corners();
  return ENavAgentErrorCode::Success;
}

void NavAgentComponent::Stop() {
  if (m_navMeshAgent && m_navMeshAgent->HasPath()) m_navMeshAgent->SetStopped(true);
  m_navPathList.clear();
}

bool NavAgentComponent::SamplePosition(Vec3 position) const {
  // The search reaches twice the agent's height: 4 for a height of 2.
  return engine::Navigation::Mesh().NearestPoint(position, 2 * m_navMeshAgent->Height()).has_value();
}

}  // namespace emberwick::battle
