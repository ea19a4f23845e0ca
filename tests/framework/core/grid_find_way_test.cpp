/*
 * Checks pathfinding on small hex grids drawn as text. GridOf turns the rows into cells, and the
 * tests query neighbours, paths and straight lines. FindWay keeps its path in the grid, so
 * GetGridPoint is read after it.
 */
#include "framework/core/hex/grid_find_way.h"

#include <gtest/gtest.h>

namespace emberwick::framework {
namespace {

using Points = std::vector<GridPoint>;

// Row 0 first: '.' is a way, '=' a road, 'B' a border and '#' an obstacle.
GridFindWay GridOf(const std::vector<std::string>& rows) {
  GridFindWay grid;
  grid.InitGrid(rows[0].size(), rows.size());
  const std::map<char, GridCellType> types{
      {'.', GridCellType::Way}, {'=', GridCellType::Road}, {'B', GridCellType::Border}, {'#', GridCellType::Obstacle}};
  for (int id = 0; id < grid.CellSize(); ++id) {
    // Ids run row by row from zero: with a width of 4, id 6 is row 1, column 2.
    grid.SetCellType(id, types.at(rows[id / grid.Width()][id % grid.Width()]));
  }
  return grid;
}

TEST(GridFindWayTest, NeighboursFollowTheRowsShift) {
  GridFindWay grid = GridOf(std::vector<std::string>(8, "........"));
  // An even row touches x - 1 and x in the rows beside it, an odd row x and x + 1.
  EXPECT_EQ(grid.FindNearestValidPointByHex(5, 4, 1), (Points{{4, 5}, {5, 5}, {4, 3}, {5, 3}, {4, 4}, {6, 4}}));
  EXPECT_EQ(grid.FindNearestValidPointByHex(5, 5, 1), (Points{{5, 6}, {6, 6}, {5, 4}, {6, 4}, {4, 5}, {6, 5}}));
  grid.SetDynamicBlock(1, 0, DynamicBlock::Blocked);
  EXPECT_EQ(grid.FindNearestValidPointByHex(0, 0, 1), (Points{{0, 1}}));
  EXPECT_EQ(grid.FindNearestValidPointByHex(1, 0, 1), Points{});
  EXPECT_EQ(grid.FindNearestValidPoint(1, 0, 2), (GridPoint{2, 0}));
}

TEST(GridFindWayTest, APathGoesRoundObstaclesByRoadAndMayStopShort) {
  GridFindWay grid = GridOf({"#..#", ".#.#", "#==#"});
  ASSERT_TRUE(grid.FindWay(0, 1, 2, 1));
  // The way through row 0 also takes three steps, but the road wins. The start is left out, and
  // GetGridPoint(1) drops the last point too.
  EXPECT_EQ(grid.GetGridPoint(), (Points{{1, 2}, {2, 2}, {2, 1}}));
  EXPECT_EQ(grid.GetGridPoint(1), (Points{{1, 2}, {2, 2}}));
  EXPECT_FALSE(grid.IsWayLine(0, 1, 2, 1));
  EXPECT_TRUE(grid.IsWayLine(2, 0, 2, 2));
}

TEST(GridFindWayTest, BordersAreCrossedButAreNoGoal) {
  GridFindWay grid = GridOf({".B.#."});
  EXPECT_TRUE(grid.FindWay(0, 0, 2, 0));
  // 0 is the start itself, 1 the border, 4 lies behind the obstacle and 5 is off the grid.
  for (const int goal : {0, 1, 4, 5}) EXPECT_FALSE(grid.FindWay(0, 0, goal, 0)) << goal;
}

}  // namespace
}  // namespace emberwick::framework
