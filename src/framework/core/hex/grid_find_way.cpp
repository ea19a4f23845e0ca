/*
 * Searches a grid of six-neighbour cells for a way and answers questions about single cells.
 * InitGrid comes first, as it sizes the fixed types, the dynamic blocks laid over them and the
 * search cells alike. FindWay leaves parent links in the cells, and GetGridPoint follows them back
 * from the goal.
 */
#include "framework/core/hex/grid_find_way.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace emberwick::framework {
namespace {

constexpr int kMaxExpansions = 10000;
constexpr int kRoadCost = 10000;
constexpr int kRoughCost = 15000;

std::array<GridPoint, 6> Neighbours(int x, int y) {
  // Odd rows sit half a cell further right: their neighbours above and below are at x and x + 1,
  // those of even rows at x - 1 and x.
  const int shift = y % 2;
  return {
      {{x + shift - 1, y + 1}, {x - 1, y}, {x + shift - 1, y - 1}, {x + shift, y - 1}, {x + 1, y}, {x + shift, y + 1}}};
}

int SquaredDistance(const GridCell& a, const GridCell& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace

void GridFindWay::InitGrid(int width, int height) {
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  m_goal = -1;
  const auto size = static_cast<size_t>(CellSize());
  m_types.assign(size, GridCellType::Obstacle);
  m_dynamicBlocks.assign(size, DynamicBlock::None);
  m_cells.clear();
  for (int id = 0; id < CellSize(); ++id) m_cells.push_back({.id = id, .x = id % m_width, .y = id / m_width});
}

void GridFindWay::SetCellType(int x, int y, GridCellType type) {
  if (Contains(x, y)) m_types[IndexOf(x, y)] = type;
}

void GridFindWay::SetCellType(int cellIndex, GridCellType type) {
  if (cellIndex >= 0 && cellIndex < CellSize()) m_types[static_cast<size_t>(cellIndex)] = type;
}

void GridFindWay::SetDynamicBlock(int x, int y, DynamicBlock block) {
  if (Contains(x, y)) m_dynamicBlocks[IndexOf(x, y)] = block;
}

void GridFindWay::RevertAllBlocks() { std::ranges::fill(m_types, GridCellType::Obstacle); }

void GridFindWay::RevertAllDynamicBlock() { std::ranges::fill(m_dynamicBlocks, DynamicBlock::None); }

GridCellType GridFindWay::GetCellType(int x, int y) const {
  if (!Contains(x, y)) return GridCellType::Obstacle;
  const DynamicBlock block = m_dynamicBlocks[IndexOf(x, y)];
  // A dynamic block hides the fixed type without changing it, so the type shows again once the
  // block is None.
  if (block == DynamicBlock::None) return m_types[IndexOf(x, y)];
  return block == DynamicBlock::Blocked ? GridCellType::Obstacle : GridCellType::ObstacleWay;
}

bool GridFindWay::IsBlock(int x, int y) const {
  // Any dynamic block counts here, while Expand turns back only at Obstacle: a way may cross a
  // cell whose block reads as ObstacleWay, but not start or end there.
  if (!Contains(x, y) || m_dynamicBlocks[IndexOf(x, y)] != DynamicBlock::None) return true;
  const GridCellType type = m_types[IndexOf(x, y)];
  return type == GridCellType::Obstacle || type == GridCellType::Border || type == GridCellType::Obstruction;
}

bool GridFindWay::IsWaterWay(int x, int y) const {
  return Contains(x, y) && m_types[IndexOf(x, y)] == GridCellType::Water;
}

bool GridFindWay::IsWayLine(int x, int y, int endX, int endY) const {
  if (IsBlock(endX, endY)) return false;
  const auto dx = static_cast<float>(endX - x);
  const auto dy = static_cast<float>(endY - y);
  const float length = std::sqrt(dx * dx + dy * dy);
  // From (0, 0) to (3, 4) the length is 5, and the samples at 1 to 4 fall in (1, 1), (1, 2), (2,
  // 2) and (2, 3). Equal ends give length 0, so nothing is divided.
  for (float distance = 1; distance < length; ++distance) {
    // lrint takes halves to the even neighbour.
    const auto sampleX = static_cast<int>(std::lrint(static_cast<float>(x) + dx / length * distance));
    const auto sampleY = static_cast<int>(std::lrint(static_cast<float>(y) + dy / length * distance));
    if (IsBlock(sampleX, sampleY)) return false;
  }
  return true;
}

bool GridFindWay::IsValidPos(int x, int y, int offsetX, int offsetY, int index, GridPoint& cell) const {
  cell = {x + offsetX * index, y + offsetY * index};
  return !IsBlock(cell.X, cell.Y);
}

bool GridFindWay::FindWay(int startX, int startY, int endX, int endY) {
  // A refusal here leaves the links of the previous search, which GetGridPoint would still follow.
  if (IsBlock(startX, startY) || IsBlock(endX, endY) || (startX == endX && startY == endY)) return false;
  m_goal = m_cells[IndexOf(endX, endY)].id;
  m_openlist.clear();
  for (GridCell& cell : m_cells) cell = {.id = cell.id, .x = cell.x, .y = cell.y};

  int current = m_cells[IndexOf(startX, startY)].id;
  for (int expansion = 0; expansion < kMaxExpansions; ++expansion) {
    if (Expand(Cell(current))) return true;
    if (m_openlist.empty()) return false;
    const auto best = std::ranges::min_element(m_openlist, {}, [this](int id) { return Cell(id).GetF(); });
    current = *best;
    m_openlist.erase(best);
  }
  return false;
}

bool GridFindWay::Expand(GridCell& current) {
  current.block = true;
  const GridCell& goal = Cell(m_goal);
  int16_t dir = 0;
  for (const auto [x, y] : Neighbours(current.x, current.y)) {
    ++dir;
    const GridCellType type = GetCellType(x, y);
    // Cells outside the grid read as Obstacle too, which keeps the index below in range.
    if (type == GridCellType::Obstacle) continue;
    GridCell& next = m_cells[IndexOf(x, y)];
    const int cost = current.G + (type == GridCellType::Road ? kRoadCost : kRoughCost);
    // Every step costs at least 10000, so a G of 0 marks a cell not reached yet. The start has 0
    // as well, but it is closed before its neighbours are expanded.
    const bool isOpen = next.G != 0;
    if (next.block || (isOpen && cost >= next.G)) continue;
    next.parent = current.id;
    next.dir = dir;
    // The search ends at the first touch of the goal, without comparing other ways into it.
    if (next.id == m_goal) return true;
    next.G = cost;
    next.H = kRoadCost * (std::abs(goal.x - x) + std::abs(goal.y - y));
    if (!isOpen) m_openlist.push_back(next.id);
  }
  return false;
}

const std::vector<GridPoint>& GridFindWay::GetGridPoint(int range) {
  m_path.clear();
  if (m_goal < 0) return m_path;
  const GridCell& goal = Cell(m_goal);
  const GridCell* cell = &goal;
  // Cuts off the end of the way near the goal. With range 2 on a straight row from (0, 0) to (5,
  // 0) this steps back to (3, 0), and the path is (1, 0), (2, 0), (3, 0). The start has no parent
  // and is left out.
  while (range > 0 && cell->parent >= 0 && SquaredDistance(Cell(cell->parent), goal) <= range * range) {
    cell = &Cell(cell->parent);
  }
  for (; cell->parent >= 0; cell = &Cell(cell->parent)) m_path.push_back({cell->x, cell->y});
  std::ranges::reverse(m_path);
  return m_path;
}

std::vector<GridPoint> GridFindWay::FindNearestValidPointByHex(int x, int y, int range) const {
  std::vector<GridPoint> found;
  if (IsBlock(x, y)) return found;
  const int shift = y % 2;
  for (int ring = 1; ring <= range; ++ring) {
    // At ring 2, an x of 4 gives the columns 4 and 6 if y is odd, and 2 and 4 if it is even.
    const int right = x + shift * ring;
    const int left = x + (shift - 1) * ring;
    const GridPoint cells[] = {{left, y + ring},  {right, y + ring}, {left, y - ring},
                               {right, y - ring}, {x - ring, y},     {x + ring, y}};
    for (const GridPoint cell : cells) {
      if (!IsBlock(cell.X, cell.Y)) found.push_back(cell);
    }
  }
  return found;
}

GridPoint GridFindWay::FindNearestValidPoint(int x, int y, int range) const {
  static constexpr GridPoint kDirections[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}};
  if (!IsBlock(x, y)) return {x, y};
  for (int ring = 1; ring <= range; ++ring) {
    // The nearer ring wins, then the order of kDirections. If no cell is free, the blocked one
    // itself comes back, so the caller has to test the result.
    for (const GridPoint direction : kDirections) {
      if (GridPoint cell; IsValidPos(x, y, direction.X, direction.Y, ring, cell)) return cell;
    }
  }
  return {x, y};
}

}  // namespace emberwick::framework
