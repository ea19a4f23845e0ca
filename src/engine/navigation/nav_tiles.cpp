/*
 * Bakes outlines into a grid of square Detour tiles, 16 units to a side. Each tile is made by
 * itself: ground is rasterised into cells, blockers and carvings are marked unwalkable, the
 * clearance is eroded, and what remains becomes polygons. The constructor bakes the whole grid,
 * and a change of carvings bakes again only the tiles it touches, from the geometry kept for that
 * purpose. A Recast or Detour step that is checked and fails ends the bake with an exception.
 */
#include "engine/navigation/nav_tiles.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace emberwick::engine {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.125f;
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * kCellSize;
// The cast rounds down: a clearance of 0.6 would erode 2 cells, which is 0.5.
constexpr int kClearanceCells = static_cast<int>(kNavClearance / kCellSize);
// A tile is baked with a rim of its neighbours' cells, so that both agree on the edge between them.
constexpr int kRimCells = kClearanceCells + 3;
constexpr float kRim = kRimCells * kCellSize;
constexpr int kHeadroomCells = 16;
constexpr int kClimbCells = 4;
constexpr int kMergedRegionCells = 400;
constexpr float kContourErrorCells = 1.1f;
// A 32-bit polygon reference must hold both numbers: 4096 tiles take 12 bits and 1024 polygons
// take 10. That leaves the 10 bits of salt that Detour demands at least, so raising either limit
// makes the mesh's init fail.
constexpr int kMaxTiles = 4096;
constexpr int kMaxPolygonsPerTile = 1024;

template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a navigation tile could not be baked");
}

struct FlatBounds {
  // The bounds start inside out, so the first corner sets both. An outline without corners
  // therefore touches nothing, and Cut relies on this when it takes the address of the first
  // corner.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Include(const NavOutline& outline) {
    for (const Vec3& corner : outline) {
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
  }

  bool Touches(const NavOutline& outline) const {
    FlatBounds other;
    other.Include(outline);
    return other.min.x <= max.x && other.max.x >= min.x && other.min.z <= max.z && other.max.z >= min.z;
  }
};

// A tile with its rim. The floor lies one cell under the lowest ground: see Rasterise.
FlatBounds TileBounds(const Vec3& min, const Vec3& max, int column, int row) {
  const float x = min.x + static_cast<float>(column) * kTileSize;
  const float z = min.z + static_cast<float>(row) * kTileSize;
  return {{x - kRim, min.y - kCellHeight, z - kRim}, {x + kTileSize + kRim, max.y + 1.f, z + kTileSize + kRim}};
}

void Rasterise(rcContext& context, const NavOutline& outline, rcHeightfield& field) {
  // The surface is the top of the cell that the ground passes through. Half a cell lower, that is the ground's height.
  const Vec3 lowered{0.f, -kCellHeight / 2, 0.f};
  // A fan of triangles round the first corner, which fills the outline only if it is convex.
  for (size_t i = 2; i < outline.size(); ++i) {
    // With the lowest ground at height 0, the field's floor is at -0.125 and the lowered ground at
    // -0.0625. That is inside the first cell, whose top is 0 again. With the floor at 0, the
    // ground would lie under the field and be dropped.
    const Vec3 a = outline[0] + lowered, b = outline[i - 1] + lowered, c = outline[i] + lowered;
    Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field, kClimbCells));
  }
}

void Cut(rcContext& context, const FlatBounds& tile, const NavOutline& outline, rcCompactHeightfield& cells) {
  if (!tile.Touches(outline)) return;
  rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), tile.min.y, tile.max.y, RC_NULL_AREA,
                       cells);
}

RecastPtr<rcCompactHeightfield> WalkableCells(rcContext& context, const FlatBounds& tile, const NavGeometry& geometry,
                                              const std::vector<NavOutline>& carvings) {
  constexpr int kSide = kTileCells + 2 * kRimCells;
  const RecastPtr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, kSide, kSide, &tile.min.x, &tile.max.x, kCellSize, kCellHeight));
  for (const NavOutline& outline : geometry.ground) {
    if (tile.Touches(outline)) Rasterise(context, outline, *field);
  }

  RecastPtr<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *cells));
  for (const NavOutline& outline : geometry.blockers) Cut(context, tile, outline, *cells);
  for (const NavOutline& outline : carvings) Cut(context, tile, outline, *cells);
  // Erosion comes after the cuts, so that the clearance is kept from blockers and carvings as well
  // as from the end of the ground. It also eats inwards from the border of the field, but the rim
  // is wider than the clearance and takes that loss.
  Require(rcErodeWalkableArea(&context, kClearanceCells, *cells));
  return cells;
}

RecastPtr<rcPolyMesh> Polygons(rcContext& context, rcCompactHeightfield& cells) {
  Require(rcBuildDistanceField(&context, cells));
  // The rim gets no walkable region, so polygons end at the tile's own edge. The zero keeps even
  // the smallest islands of ground.
  Require(rcBuildRegions(&context, cells, kRimCells, 0, kMergedRegionCells));
  const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, cells, kContourErrorCells, 0, *contours));
  RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  // The default query filter passes over polygons without a flag.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

void AddTile(dtNavMesh& mesh, const rcPolyMesh& polygons, int column, int row) {
  // The fields left at zero mean no detail mesh, so Detour splits the polygons into triangles
  // itself.
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableRadius = kNavClearance;
  params.walkableClimb = kClimbCells * kCellHeight;
  params.tileX = column;
  params.tileY = row;
  params.cs = kCellSize;
  params.ch = kCellHeight;
  // These bounds no longer include the rim, which rcBuildContours took off.
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
  // The mesh owns the data only once the tile is added, so after a failure it must be freed here,
  // before Require throws.
  if (!added) dtFree(data);
  Require(added);
}

}  // namespace

NavTiles::NavTiles(NavGeometry geometry) : m_geometry(std::move(geometry)), m_mesh(std::make_unique<dtNavMesh>()) {
  FlatBounds bounds;
  for (const NavOutline& outline : m_geometry.ground) bounds.Include(outline);
  m_min = bounds.min;
  m_max = bounds.max;
  // Ground of 40 by 10 units gives 3 by 1 tiles. The negated test below also refuses a product
  // that is not a number, before the casts to int.
  const Vec3 tiles = glm::max(glm::ceil((m_max - m_min) / kTileSize), 1.f);
  if (!(tiles.x * tiles.z <= kMaxTiles)) throw std::runtime_error("the walkable ground is too large");
  m_columns = static_cast<int>(tiles.x);
  m_rows = static_cast<int>(tiles.z);

  const dtNavMeshParams params{
      {m_min.x, m_min.y, m_min.z}, kTileSize, kTileSize, m_columns * m_rows, kMaxPolygonsPerTile};
  Require(dtStatusSucceed(m_mesh->init(&params)));
  for (int row = 0; row < m_rows; ++row) {
    for (int column = 0; column < m_columns; ++column) BakeTile(column, row);
  }
}

NavTiles::~NavTiles() = default;

bool NavTiles::SetCarvings(std::vector<NavOutline> carvings) {
  std::vector<NavOutline> changed;
  // Outlines are compared exactly, so one that moved is missing from both lists in turn. Its old
  // place is then baked to close the hole, and its new place to cut one.
  const auto addMissing = [&](const std::vector<NavOutline>& from, const std::vector<NavOutline>& in) {
    for (const NavOutline& outline : from) {
      if (std::ranges::find(in, outline) == in.end()) changed.push_back(outline);
    }
  };
  addMissing(carvings, m_carvings);
  addMissing(m_carvings, carvings);
  // Stored before the loop, because BakeTile reads the carvings from the member.
  m_carvings = std::move(carvings);

  for (int row = 0; row < m_rows; ++row) {
    for (int column = 0; column < m_columns; ++column) {
      const FlatBounds tile = TileBounds(m_min, m_max, column, row);
      if (std::ranges::any_of(changed, [&](const NavOutline& it) { return tile.Touches(it); })) BakeTile(column, row);
    }
  }
  return !changed.empty();
}

void NavTiles::BakeTile(int column, int row) {
  // The old tile must go first, since Detour refuses a second one at the same place in the grid.
  if (const dtTileRef old = m_mesh->getTileRefAt(column, row, 0)) m_mesh->removeTile(old, nullptr, nullptr);

  rcContext context(false);
  const auto cells = WalkableCells(context, TileBounds(m_min, m_max, column, row), m_geometry, m_carvings);
  if (cells->spanCount == 0) return;
  const auto polygons = Polygons(context, *cells);
  // A tile whose ground is all cut away is no failure. It is left out, because dtCreateNavMeshData
  // would refuse it and Require would throw.
  if (polygons->npolys > 0) AddTile(*m_mesh, *polygons, column, row);
}

}  // namespace emberwick::engine
