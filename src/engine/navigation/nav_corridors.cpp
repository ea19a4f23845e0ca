#include "engine/navigation/nav_corridors.h"

namespace emberwick::engine {
namespace {

constexpr int kLongestCorridor = 1024;
constexpr size_t kMaxGoals = 64;

}  // namespace

std::span<const dtPolyRef> NavCorridors::Find(const NavPlace& from, const NavPlace& to) {
  if (m_stepsByGoal.size() >= kMaxGoals && !m_stepsByGoal.contains(to.polygon)) Forget();
  Steps& steps = m_stepsByGoal[to.polygon];
  if (from.polygon != to.polygon && !steps.contains(from.polygon)) Search(from, to, steps);

  m_corridor.assign(1, from.polygon);
  while (m_corridor.back() != to.polygon) {
    const dtPolyRef next = steps.at(m_corridor.back());
    if (next == 0) return {};
    m_corridor.push_back(next);
  }
  return m_corridor;
}

void NavCorridors::Search(const NavPlace& from, const NavPlace& to, Steps& steps) {
  m_corridor.resize(kLongestCorridor);
  int count = 0;
  m_query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &m_filter, m_corridor.data(), &count,
                   kLongestCorridor);
  m_corridor.resize(static_cast<size_t>(count));
  if (m_corridor.empty() || m_corridor.back() != to.polygon) {
    steps[from.polygon] = 0;
    return;
  }
  for (size_t i = 0; i + 1 < m_corridor.size(); ++i) {
    if (!steps.try_emplace(m_corridor[i], m_corridor[i + 1]).second) break;
  }
}

}  // namespace emberwick::engine
