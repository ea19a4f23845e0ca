/*
 * Reads a chapter's map from JSON and finds the levels around a given one. Parse bounds the map's
 * sides, from which LevelsNextTo builds a new hex grid on each call. The neighbouring points it
 * finds are turned back into levels by their cell ids.
 */
#include "config/chapter_layout.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/core/hex/grid_find_way.h"

namespace emberwick::config {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterMainLevelConfig, CellId, LevelId, Distance, UX, UY, X, Y, isHide)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterLayout, StartLevelId, EndLevelId, MapWidth, MapHeight,
                                                MainLevelConfigs)

ChapterLayout ChapterLayout::Parse(std::string_view json) {
  constexpr int32_t kMaxSide = 256;
  auto layout = nlohmann::json::parse(json).get<ChapterLayout>();
  // Testing the smaller side against 0 and the larger against the limit covers both; 0 and 256
  // themselves pass.
  const auto [shorter, longer] = std::minmax(layout.MapWidth, layout.MapHeight);
  if (shorter < 0 || longer > kMaxSide) throw std::runtime_error("MapWidth and MapHeight must lie between 0 and 256");
  return layout;
}

std::vector<int32_t> ChapterLayout::LevelsNextTo(int32_t levelId) const {
  framework::GridFindWay grid;
  grid.InitGrid(MapWidth, MapHeight);
  const ChapterMainLevelConfig* own = nullptr;
  for (const auto& cell : MainLevelConfigs) {
    // Hidden cells never become ways or the starting cell, so asking for a hidden level gives an
    // empty list.
    if (!cell.IsShown()) continue;
    grid.SetCellType(cell.X, cell.Y, framework::GridCellType::Way);
    if (cell.LevelId == levelId) own = &cell;
  }
  if (!own) return {};

  std::vector<int32_t> levels;
  for (const framework::GridPoint point : grid.FindNearestValidPointByHex(own->X, own->Y, 1)) {
    const auto next = std::ranges::find_if(MainLevelConfigs, [&](const auto& cell) {
      // On a map 10 wide, the point (3, 2) is cell 23.
      return cell.IsShown() && cell.CellId == point.X + MapWidth * point.Y;
    });
    if (next != MainLevelConfigs.end()) levels.push_back(next->LevelId);
  }
  return levels;
}

}  // namespace emberwick::config
