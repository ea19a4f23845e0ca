// Bakes ground and blockers into the tiles of a Detour mesh. Private to this folder.
#pragma once

#include <memory>

#include "engine/navigation/nav_geometry.h"

class dtNavMesh;

namespace emberwick::engine {

class NavTiles {
 public:
  // `geometry` must hold some ground. Throws when the ground is too large to bake.
  explicit NavTiles(NavGeometry geometry);
  ~NavTiles();

  // Replaces the outlines that are cut out on top of the blockers, baking only the tiles that a change touches.
  // Returns whether anything changed; polygon references taken before a change are void.
  bool SetCarvings(std::vector<NavOutline> carvings);

  const dtNavMesh& Mesh() const { return *m_mesh; }
  const Vec3& Min() const { return m_min; }
  const Vec3& Max() const { return m_max; }

 private:
  void BakeTile(int column, int row);

  NavGeometry m_geometry;
  std::vector<NavOutline> m_carvings;
  Vec3 m_min{0.f};
  Vec3 m_max{0.f};
  int m_columns = 0;
  int m_rows = 0;
  std::unique_ptr<dtNavMesh> m_mesh;
};

}  // namespace emberwick::engine
