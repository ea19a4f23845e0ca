#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation.h"

namespace emberwick::engine {

void NavAgent::SetRadius(float radius) {
  m_radius = radius;
  Relist();
}

void NavAgent::SetMass(float mass) {
  m_mass = std::max(mass, kLeastMass);
  Relist();
}

bool NavAgent::SetDestination(const Vec3& destination) {
  m_nextCorner = 1;
  const bool found = Navigation::Mesh().FindPath(GetNode()->Position(), destination, m_corners);
  Relist();
  return found;
}

void NavAgent::SetStopped(bool stopped) {
  m_stopped = stopped;
  Relist();
}

float NavAgent::RemainingDistanceFrom(const Vec3& from) const {
  float distance = 0.f;
  Vec3 at = from;
  for (size_t i = m_nextCorner; i < m_corners.size(); ++i) {
    distance += Distance(at, m_corners[i]);
    at = m_corners[i];
  }
  return distance;
}

void NavAgent::StepTo(const Vec3& position, const Vec3& forward) {
  if (m_crowd) return m_crowd->HoldStep(m_slot, position, forward);
  GetNode()->SetForward(forward);
  GetNode()->SetPosition(position);
}

void NavAgent::OnEnabled() { Navigation::Instance().Add(*this); }

void NavAgent::OnDisabled() {
  if (m_crowd) m_crowd->Remove(*this);
}

void NavAgent::Relist() const {
  if (m_crowd) m_crowd->Relist(*this);
}

Vec3 NavAgent::Walk(float seconds, const Vec3& start) {
  m_velocity = kZero;
  if (m_stopped || !HasPath()) return start;

  const float remaining = RemainingDistanceFrom(start) - m_stoppingDistance;
  const bool arrives = remaining <= m_speed * seconds;
  Vec3 at = start;
  for (float step = arrives ? remaining : m_speed * seconds; step > 0.f && m_nextCorner < m_corners.size();) {
    const Vec3 corner = m_corners[m_nextCorner];
    const float leg = Distance(at, corner);
    at = MoveTowards(at, corner, step);
    if (leg <= step) ++m_nextCorner;
    step -= leg;
  }
  if (arrives) m_corners.clear();
  m_velocity = (at - start) / seconds;
  return at;
}

}  // namespace emberwick::engine
