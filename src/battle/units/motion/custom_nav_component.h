// The path follower of heroes, towers and monsters: it moves its fighter from corner to corner.
#pragma once

#include "battle/units/motion/nav_path_base.h"
#include "engine/base/delegate.h"
#include "engine/base/handle.h"

namespace emberwick::engine {
class NavAgent;
class Node;
}  // namespace emberwick::engine

namespace emberwick::battle {

class SceneFighterObject;

class CustomNavComponent final : public NavPathBase {
 public:
  using NavPathBase::SetDestination;
  // Anything but Success counts as an arrival, inside the call.
  ENavAgentErrorCode SetDestination(Vec3 destination, float arriveDistance) override;
  void UpdateRotation(bool update) override {}
  bool HasPath() const override { return !m_navPathList.empty(); }
  Vec3 Velocity() const override { return kZero; }
  bool HasArrived() const override { return m_hasArrived; }
  void Stop() override;
  bool SamplePosition(Vec3 position) const override;

  // From a request until the arrival, a failure or Stop.
  bool IsNavigationPath() const { return m_isNavigationPath; }

  // Called on arrival, on a failed request and on Stop.
  Delegate<> CompleteCallback;

 private:
  void Awake() override;
  void Update() override;
  ENavAgentErrorCode Plan(Vec3 destination);
  bool IsPathStillGood(Vec3 destination) const;
  double PlanLifeShare() const;
  bool IsWithinReach(Vec3 from, Vec3 point) const;
  void Step(engine::Node& node, Vec3 to, Vec3 forward);
  void Arrive();
  void DropPath();

  SceneFighterObject* m_fighter = nullptr;
  // The crowd's agent on the unit's node, once it has one, and its address, which is only ever handed to the
  // prefetcher, and so may outlive it.
  Handle<engine::NavAgent> m_agent;
  const void* m_agentMemory = nullptr;
  // The corners to walk to, the current one last, and a copy of that one here, which each frame's step reads.
  std::vector<Vec3> m_cornersLeft;
  Vec3 m_corner{0.f};
  // The goal of the path in hand, and when it is to be planned afresh.
  Vec3 m_plannedFor{0.f};
  double m_planExpiry = 0;
  bool m_hasArrived = false;
  bool m_isNavigationPath = false;
};

}  // namespace emberwick::battle
