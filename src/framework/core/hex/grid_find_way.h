// Path finding and neighbourhood queries on a rectangle of hexagons whose odd rows are shifted right by half a cell.
#pragma once

#include <cstdint>
#include <vector>

namespace emberwick::framework {

enum class GridCellType : std::uint8_t { Obstacle, Way, ObstacleWay, Border, Obstruction, HighArea, Water, Road };

// Lies over a cell's own type.
enum class DynamicBlock : std::uint8_t { None, Blocked, ObstacleWay };

struct GridPoint {
  int X = 0;
  int Y = 0;

  bool operator==(const GridPoint&) const = default;
};

// A cell's part in the current search.
struct GridCell {
  int id = 0;
  int x = 0;
  int y = 0;
  int G = 0;              // Cost from the start; 0 until reached.
  int H = 0;              // Estimate to the goal.
  bool block = false;     // Already expanded.
  std::int16_t dir = -1;  // 1 to 6: the side by which it was reached.
  int parent = -1;

  int GetF() const { return G + H; }
};

class GridFindWay {
 public:
  // Every cell starts as an obstacle.
  void InitGrid(int width, int height);
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int CellSize() const { return m_width * m_height; }

  // Cells outside the grid are ignored.
  void SetCellType(int x, int y, GridCellType type);
  void SetCellType(int cellIndex, GridCellType type);
  void SetDynamicBlock(int x, int y, DynamicBlock block);
  void RevertAllBlocks();
  void RevertDynamicBlock(int x, int y) { SetDynamicBlock(x, y, DynamicBlock::None); }
  void RevertAllDynamicBlock();

  GridCellType GetCellType(int x, int y) const;
  // Whether nothing may stand there. A path may still cross borders and obstructions.
  bool IsBlock(int x, int y) const;
  bool IsWaterWay(int x, int y) const;
  // Whether the straight line between two cells is free.
  bool IsWayLine(int x, int y, int endX, int endY) const;
  // Whether the cell `index` offsets away from (x, y) is free; `cell` receives it either way.
  bool IsValidPos(int x, int y, int offsetX, int offsetY, int index, GridPoint& cell) const;

  // A* search; false when the goal is the start or cannot be reached.
  bool FindWay(int startX, int startY, int endX, int endY);
  // The path of the last search, from its first step to the goal, or to the first cell within a positive `range` of it.
  const std::vector<GridPoint>& GetGridPoint(int range = 0);
  int GetPathLenth() const { return static_cast<int>(m_path.size()); }
  GridPoint GetPathPoint(int index) const { return m_path.at(static_cast<std::size_t>(index)); }

  // The free cells around a free cell; range 1 gives its six neighbours.
  std::vector<GridPoint> FindNearestValidPointByHex(int x, int y, int range) const;
  // The cell itself when it is free or nothing within `range` is; else the first free cell of the rings around it.
  GridPoint FindNearestValidPoint(int x, int y, int range) const;

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(x + y * m_width); }
  GridCell& Cell(int id) { return m_cells[static_cast<std::size_t>(id)]; }
  // Offers the neighbours of `current` to the open list; true when one of them is the goal.
  bool Expand(GridCell& current);

  int m_width = 0;
  int m_height = 0;
  int m_goal = -1;
  std::vector<GridCellType> m_types;
  std::vector<DynamicBlock> m_dynamicBlocks;
  std::vector<GridCell> m_cells;
  std::vector<int> m_openlist;
  std::vector<GridPoint> m_path;
};

}  // namespace emberwick::framework
