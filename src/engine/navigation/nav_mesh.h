// A navigation mesh and the questions that can be put to it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace emberwick::engine {

// A point on an edge of the mesh.
struct NavHit {
  Vec3 position{0.f};
  // Horizontal, of length one, and pointing from the edge into the mesh.
  Vec3 normal{0.f};
  float distance = 0.f;
};

// Every query is cheap enough for each monster to make in each frame. A point that lies off the mesh stands for the
// nearest point on it, and a mesh without ground answers every query with nothing.
class NavMesh {
 public:
  NavMesh();
  explicit NavMesh(NavGeometry geometry);
  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;
  ~NavMesh();

  bool IsEmpty() const { return !m_state; }

  // Whether the mesh passes straight above or below the point.
  bool Contains(const Vec3& point) const;

  // The point of the mesh straight above or below `point`, or else the nearest; nothing beyond `maxDistance`.
  std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance) const;

  // Asks for the memory that a query about the point reads first, for one who will put it a little later.
  void Prefetch(const Vec3& point) const;

  // The edge at which a straight walk from `from` towards `to` is stopped; nothing when the way is free.
  std::optional<NavHit> Raycast(const Vec3& from, const Vec3& to) const;

  // The edge nearest to the point; nothing beyond `maxDistance`. The smaller that is, the cheaper the query.
  std::optional<NavHit> ClosestEdge(const Vec3& point, float maxDistance) const;

  // Whether a straight walk from `from` reaches `to` and ends at least `margin` from every edge: no Raycast and no
  // ClosestEdge within the margin, in one query that finds the end's polygon on its way.
  bool IsOpenWay(const Vec3& from, const Vec3& to, float margin) const;

  // Fills `corners` with a walk from `from` to `to`, both ends included. False, and no corners, when there is none.
  bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

  // Replaces the outlines that are cut out of the mesh for the time being.
  void SetCarvings(std::vector<NavOutline> carvings);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace emberwick::engine
