#include "battle/units/motion/custom_nav_component.h"

#include <algorithm>
#include <cmath>

#include "battle/units/base/char_info.h"
#include "battle/units/base/scene_helper.h"
#include "battle/units/fighter/scene_fighter_object.h"
#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/navigation/nav_agent.h"
#include "framework/presentation/navigation/scene_map.h"

namespace emberwick::battle {
namespace {

// A monster that asks again for the way to about the same goal walks on along the path it has, for a while: a horde
// that chases the team asks in every frame. Heroes answer the player's stick, and are few, so they plan each time.
// About the same is near enough not to turn the chase by more than a few degrees, and never more than a short step.
constexpr float kReplanShift = 0.25f;
constexpr float kReplanTurn = 0.1f;
constexpr double kReplanSeconds = 0.5;

}  // namespace

void CustomNavComponent::Awake() { m_fighter = &dynamic_cast<SceneFighterObject&>(*Owner()); }

ENavAgentErrorCode CustomNavComponent::SetDestination(Vec3 destination, float arriveDistance) {
  m_arriveDistance = arriveDistance;
  if (IsPathStillGood(destination)) return ENavAgentErrorCode::Success;
  m_hasArrived = false;
  m_isNavigationPath = true;
  const ENavAgentErrorCode result = Plan(destination);
  if (result != ENavAgentErrorCode::Success) {
    Arrive();
    return result;
  }
  m_plannedFor = destination;
  m_planExpiry = Clock::Main().GameTime() + kReplanSeconds * PlanLifeShare();
  return result;
}

bool CustomNavComponent::IsPathStillGood(Vec3 destination) const {
  if (m_fighter->Kind() != combat::FighterKind::Monster || !m_isNavigationPath || m_cornersLeft.empty()) return false;
  if (Clock::Main().GameTime() >= m_planExpiry) return false;
  const Vec3 position = m_fighter->GetPos();
  const float shift = std::max(kReplanShift, kReplanTurn * Distance(position, m_plannedFor));
  if (SqrLength(destination - m_plannedFor) > shift * shift) return false;
  return !IsWithinReach(position, destination);
}

// Between a half and the whole, from one unit to the next, so that a horde made in one frame does not plan in one.
double CustomNavComponent::PlanLifeShare() const {
  constexpr double kGolden = 0.6180339887;
  const double spread = static_cast<double>(m_fighter->Info() ? m_fighter->Info()->UniqueId : 0) * kGolden;
  return 0.5 + 0.5 * (spread - std::floor(spread));
}

ENavAgentErrorCode CustomNavComponent::Plan(Vec3 destination) {
  const Vec3 position = m_fighter->GetPos();
  if (IsWithinReach(position, destination)) return ENavAgentErrorCode::IsArrived;
  if (!SamplePosition(destination)) return ENavAgentErrorCode::TargetPosInvalid;

  framework::SceneMap::FindMapPath(position, destination, m_navPathList);
  m_cornersLeft.clear();
  std::copy_if(m_navPathList.rbegin(), m_navPathList.rend(), std::back_inserter(m_cornersLeft),
               [&](Vec3 corner) { return !IsWithinReach(position, corner); });
  if (m_cornersLeft.empty()) return ENavAgentErrorCode::PathNotFound;
  m_corner = m_cornersLeft.back();
  return ENavAgentErrorCode::Success;
}

void CustomNavComponent::Update() {
  if (m_cornersLeft.empty() || m_hasArrived) return;
  // The agent lies elsewhere on the heap, and the step is handed to it last: its memory comes meanwhile.
  if (m_agentMemory) PrefetchBytes(m_agentMemory, sizeof(engine::NavAgent));
  engine::Node& node = *m_fighter->GetNode();
  const Vec3 corner = m_corner;
  const Vec3 from = node.Position();
  // A full step could carry a fast unit to and fro across the corner for ever.
  const Vec3 to = MoveTowards(from, corner, std::max(m_fighter->GetMoveSpeed(), 0.f) * Clock::Main().DeltaTime());
  Step(node, to, corner - from);

  if (!IsWithinReach(to, corner)) return;
  m_cornersLeft.pop_back();
  if (m_cornersLeft.empty()) return Arrive();
  m_corner = m_cornersLeft.back();
}

// A unit in the crowd takes its step as the crowd gives way, in one move of its node.
void CustomNavComponent::Step(engine::Node& node, Vec3 to, Vec3 forward) {
  if (!m_agent) {
    m_agent = node.GetComponent<engine::NavAgent>();
    m_agentMemory = m_agent.Get();
  }
  if (m_agent) return m_agent->StepTo(to, forward);
  node.SetForward(forward);
  node.SetPosition(to);
}

void CustomNavComponent::Arrive() {
  m_hasArrived = true;
  CompleteCallback();
  DropPath();
}

void CustomNavComponent::Stop() {
  CompleteCallback();
  DropPath();
  m_hasArrived = false;
  m_arriveDistance = kArriveDistance;
}

void CustomNavComponent::DropPath() {
  m_isNavigationPath = false;
  m_navPathList.clear();
  m_cornersLeft.clear();
}

bool CustomNavComponent::SamplePosition(Vec3 position) const { return SceneHelper::SamplePosition(position); }

bool CustomNavComponent::IsWithinReach(Vec3 from, Vec3 point) const {
  return SqrLength(point - from) <= m_arriveDistance * m_arriveDistance;
}

}  // namespace emberwick::battle
