/*
 * Loads the tables from the build's output folder, so they must have been written there first, and
 * holds each .json source named chapter_<id> against the rows of that chapter. Sources with other
 * names are passed over. Problems are gathered as text and reported against the map file.
 */
#include "content/chapter_maps.h"

#include <fmt/core.h>

#include <set>

#include "config/generated/main_levels.h"
#include "config/generated/scenes.h"

namespace emberwick::content {
namespace {

// Walks outward from the start. A level joins `open` only when it first enters `reached`, so links
// that run in a circle still end. A neighbour outside `levels` blocks the way: if 1 leads to 2 and
// 2 to 3, but 2 has no row, 3 stays out of reach.
std::set<int> ReachableLevels(const config::ChapterLayout& layout, const std::set<int>& levels) {
  std::set<int> reached = {layout.StartLevelId};
  for (std::vector<int> open = {layout.StartLevelId}; !open.empty();) {
    const std::vector<int> neighbours = layout.LevelsNextTo(open.back());
    open.pop_back();
    for (const int next : neighbours) {
      if (levels.contains(next) && reached.insert(next).second) open.push_back(next);
    }
  }
  return reached;
}

}  // namespace

std::vector<std::string> FindChapterMapProblems(const config::Tables& tables, int chapterId,
                                                const config::ChapterLayout& layout) {
  std::vector<std::string> problems;
  const auto require = [&](bool holds, int levelId, std::string_view reason) {
    if (!holds) problems.push_back(fmt::format("level {}: {}", levelId, reason));
  };

  std::set<int> levels;
  for (const auto& row : tables.TbMainLevel().DataList()) {
    if (row.Chapter == chapterId) levels.insert(row.LevelId);
  }
  require(levels.contains(layout.StartLevelId), layout.StartLevelId, "the start has no row in TbMainLevel");
  require(levels.contains(layout.EndLevelId), layout.EndLevelId, "the end has no row in TbMainLevel");

  for (const auto& cell : layout.MainLevelConfigs) {
    // Hidden cells and cells of levels without a row in this chapter are not held to the rules
    // below.
    if (!cell.IsShown() || !levels.contains(cell.LevelId)) continue;
    const int difficulty = config::DifficultyId(chapterId, cell.Distance);
    require(tables.TbSceneDifficulty().GetOrDefault(difficulty), cell.LevelId,
            fmt::format("TbSceneDifficulty has no row {}", difficulty));
    // Cells are numbered row by row from 0: with MapWidth 5, the cell at X 2, Y 3 must have CellId
    // 17.
    require(cell.CellId == cell.X + layout.MapWidth * cell.Y, cell.LevelId, "CellId must be X + MapWidth * Y");
  }

  const std::set<int> reached = ReachableLevels(layout, levels);
  for (const int levelId : levels) require(reached.contains(levelId), levelId, "cannot be reached from the start");
  return problems;
}

void CheckChapterMaps(ContentBuild& build) {
  config::Tables tables;
  tables.LoadFolder(build.OutputFolder() / "tables");
  build.ForEach(".json", [&](const Source& source) {
    for (const auto& chapter : tables.TbCfgMainLevelChapter().DataList()) {
      if (source.Stem() != fmt::format("chapter_{}", chapter.Id)) continue;
      const auto layout = config::ChapterLayout::Parse(source.text);
      for (const auto& problem : FindChapterMapProblems(tables, chapter.Id, layout)) build.Error(source.path, problem);
    }
  });
}

}  // namespace emberwick::content
