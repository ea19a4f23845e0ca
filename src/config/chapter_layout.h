// The map of one chapter, as its "chapter_<id>" JSON file gives it: where each level stands on the hex grid.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace emberwick::config {

struct ChapterMainLevelConfig {
  int32_t CellId = 0;  // X + MapWidth * Y.
  int32_t LevelId = 0;
  int32_t Distance = 0;  // Steps from the start; selects the difficulty row.
  int32_t UX = 0;        // Place of the tower on the chapter screen.
  int32_t UY = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t isHide = 0;

  bool IsShown() const { return isHide <= 0; }
};

struct ChapterLayout {
  // Missing members read as 0 and unknown ones are ignored. Throws for text that is no chapter map.
  static ChapterLayout Parse(std::string_view json);

  // The levels that clearing this one opens: those of the shown cells around its own.
  std::vector<int32_t> LevelsNextTo(int32_t levelId) const;

  int32_t StartLevelId = 0;
  int32_t EndLevelId = 0;
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  std::vector<ChapterMainLevelConfig> MainLevelConfigs;
};

// The key of a level's TbSceneDifficulty row.
constexpr int32_t DifficultyId(int32_t chapterId, int32_t distance) { return chapterId * 100 + distance; }

}  // namespace emberwick::config
