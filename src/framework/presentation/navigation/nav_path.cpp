/*
 * Computes walking routes either over the engine's navigation mesh or over a grid of cells, and
 * leaves the result in the corner list of the calculator that was used. KNavPath owns one
 * calculator of each kind and picks by mode. InitNav sizes the grid, so it comes before marking
 * cells or searching them.
 */
#include "framework/presentation/navigation/nav_path.h"

#include "engine/navigation/navigation.h"
#include "framework/core/hex/game_map_helpers.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {
namespace {

constexpr int kGridSide = 150;
constexpr int kFreeStartRange = 2;

}  // namespace

bool EngineNavgation::CalculatePath(const Vec3& start, const Vec3& end) {
  return engine::Navigation::Mesh().FindPath(start, end, m_corners);
}

void CustomNavgation::Init() { m_gridFindWay.InitGrid(kGridSide, kGridSide); }

bool CustomNavgation::CalculatePath(const Vec3& start, const Vec3& end) {
  GridPoint from = GameMapHelpers::WorldToLogic({start.x, start.z});
  const GridPoint to = GameMapHelpers::WorldToLogic({end.x, end.z});
  // Cleared before the search, so a failed one can't leave the corners of an earlier path.
  m_corners.clear();
  // Within a single cell there is nothing to search, and the path is a straight line of two
  // corners.
  if (from == to) {
    m_corners = {Flat(start), end};
    return true;
  }

  // Only the search moves to the free cell; the first corner is still the real start.
  if (m_gridFindWay.IsBlock(from.X, from.Y)) {
    const GridPoint free = m_gridFindWay.FindNearestValidPoint(from.X, from.Y, kFreeStartRange);
    KLog::Error("起始点Block: ox:{0} oy:{1} no:{2} ny:{3}", from.X, from.Y, free.X, free.Y);
    from = free;
  }
  if (!m_gridFindWay.FindWay(from.X, from.Y, to.X, to.Y)) return false;

  // For cells A, B, C with A as the start cell, the corners become the start, the centre of B, and
  // the exact end in place of C's centre.
  m_corners.push_back(Flat(start));
  for (const GridPoint& cell : m_gridFindWay.GetGridPoint()) {
    if (cell == from) continue;
    const Vec2 centre = GameMapHelpers::LogicToWorld(static_cast<float>(cell.X), static_cast<float>(cell.Y));
    m_corners.emplace_back(centre.x, 0.f, centre.y);
  }
  m_corners.back() = end;
  return true;
}

void CustomNavgation::SetGridType(float worldPosX, float worldPosY, GridCellType cellType) {
  const GridPoint cell = GameMapHelpers::WorldToLogic({worldPosX, worldPosY});
  m_gridFindWay.SetCellType(cell.X, cell.Y, cellType);
}

void KNavPath::InitNav() {
  m_meshPath.Init();
  m_gridPath.Init();
}

void KNavPath::ChangeNavigationMode(ENavPathMode mode) {
  if (mode == m_mode) return;
  // Must come before the mode changes, since ClearCorners acts on the current calculator.
  ClearCorners();
  m_mode = mode;
}

INavPath& KNavPath::NavPath() {
  if (m_mode == ENavPathMode::AStart) return m_gridPath;
  return m_meshPath;
}

}  // namespace emberwick::framework
