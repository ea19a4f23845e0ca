#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation.h"

namespace emberwick::engine {

bool NavAgent::SetDestination(const Vec3& destination) {
  m_nextCorner = 1;
  return Navigation::Mesh().FindPath(GetNode()->Position(), destination, m_corners);
}

float NavAgent::RemainingDistance() const {
  float distance = 0.f;
  Vec3 from = GetNode()->Position();
  for (size_t i = m_nextCorner; i < m_corners.size(); ++i) {
    distance += Distance(from, m_corners[i]);
    from = m_corners[i];
  }
  return distance;
}

void NavAgent::OnEnabled() { Navigation::Instance().Add(*this); }

void NavAgent::OnDisabled() { Navigation::Instance().Remove(*this); }

void NavAgent::Walk(float seconds) {
  m_velocity = kZero;
  if (m_stopped || !HasPath()) return;

  const Vec3 start = GetNode()->Position();
  const float remaining = RemainingDistance() - m_stoppingDistance;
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
  GetNode()->SetPosition(at);
  if (m_updateRotation) GetNode()->SetForward(Flat(at - start));
}

}  // namespace emberwick::engine
