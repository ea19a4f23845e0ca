// Finds chains of polygons between two places, sharing the work among all who head the same way. Private to this
// folder.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/navigation/nav_locator.h"

namespace emberwick::engine {

// A horde chases a handful of targets. For each goal polygon this keeps the next step from every polygon that a
// search has crossed. A new search only adds the steps up to where it joins the known ones, so the steps form a tree
// and a walker is never sent back and forth between two polygons.
class NavCorridors {
 public:
  explicit NavCorridors(const dtNavMeshQuery& query) : m_query(query) {}

  // The polygons from `from` to `to`, valid until the next call; empty when `to` cannot be reached.
  std::span<const dtPolyRef> Find(const NavPlace& from, const NavPlace& to);

  void Forget() { m_stepsByGoal.clear(); }

 private:
  // The next polygon from each polygon; 0 where the goal is out of reach.
  using Steps = std::unordered_map<dtPolyRef, dtPolyRef>;

  void Search(const NavPlace& from, const NavPlace& to, Steps& steps);

  const dtNavMeshQuery& m_query;
  dtQueryFilter m_filter;
  std::unordered_map<dtPolyRef, Steps> m_stepsByGoal;
  std::vector<dtPolyRef> m_corridor;
};

}  // namespace emberwick::engine
