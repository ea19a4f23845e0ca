/*
 * Checks one chapter's map layout against the level and difficulty tables and compares the full
 * list of problems. The tables are filled by hand and the layout is parsed from JSON, so each
 * fault sits in one known entry.
 */
#include "content/chapter_maps.h"

#include <gmock/gmock.h>

#include "config/generated/main_levels.h"
#include "config/generated/scenes.h"

namespace emberwick::content {
namespace {

TEST(ChapterMaps, NamesEachLevelThatCouldNotBePlayed) {
  std::vector<config::CfgMainLevel> levels(5);
  for (int id = 0; auto& level : levels) {
    level.Id = level.LevelId = ++id;
    level.Chapter = 2;
  }
  std::vector<config::CfgSceneDifficulty> difficulties(1);
  // Chapter 2 with Distance 2 asks for row 202, which is left out here.
  difficulties[0].Id = 200;
  config::Tables tables;
  tables.Set(config::TbMainLevel(levels));
  tables.Set(config::TbSceneDifficulty(difficulties));

  // Odd rows lie half a cell to the right, so 2 touches 1 and 3, while 4 touches only the hidden 5.
  const auto layout = config::ChapterLayout::Parse(R"({
    "StartLevelId": 1, "EndLevelId": 9, "MapWidth": 4, "MapHeight": 3, "MainLevelConfigs": [
      {"LevelId": 1, "CellId": 0},
      {"LevelId": 2, "CellId": 4, "Y": 1},
      {"LevelId": 3, "CellId": 9, "X": 1, "Y": 2, "Distance": 2},
      {"LevelId": 5, "CellId": 10, "X": 2, "Y": 2, "isHide": 1},
      {"LevelId": 4, "CellId": 12, "X": 3, "Y": 2}]})");
  // Level 4's cell should be 3 + 4 * 2 = 11, not 12. Level 4 is reported before 5 although the
  // layout lists 5 first.
  EXPECT_THAT(
      FindChapterMapProblems(tables, 2, layout),
      testing::ElementsAre("level 9: the end has no row in TbMainLevel", "level 3: TbSceneDifficulty has no row 202",
                           "level 4: CellId must be X + MapWidth * Y", "level 4: cannot be reached from the start",
                           "level 5: cannot be reached from the start"));
}

}  // namespace
}  // namespace emberwick::content
