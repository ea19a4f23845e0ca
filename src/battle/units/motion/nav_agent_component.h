// A path follower that leaves the walking to the engine's agent.
#pragma once

#include "battle/units/motion/nav_path_base.h"
#include "engine/navigation/nav_agent.h"

namespace emberwick::battle {

// The queries read the agent live, while the inherited corner list is a snapshot from the last
// successful SetDestination.
class NavAgentComponent final : public NavPathBase {
 public:
  using NavPathBase::SetDestination;
  ENavAgentErrorCode SetDestination(Vec3 destination, float arriveDistance) override;
  void UpdateRotation(bool update) override { m_navMeshAgent->SetUpdateRotation(update); }
  // Within the arrival distance this is false even if the agent still holds a path, as with 0.15
  // left of 0.2.
  bool HasPath() const override { return m_navMeshAgent->HasPath() && !HasArrived(); }
  Vec3 Velocity() const override { return m_navMeshAgent->Velocity(); }
  bool HasArrived() const override { return m_navMeshAgent->RemainingDistance() <= m_arriveDistance; }
  void Stop() override;
  bool SamplePosition(Vec3 position) const override;

 private:
  void Awake() override;
  // Stop tests the agent first, so it may run without one.
  void OnDestroy() override { Stop(); }

  Handle<engine::NavAgent> m_navMeshAgent;
};

}  // namespace emberwick::battle
