// A role's progress in one chapter of the campaign.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "config/chapter_layout.h"
#include "config/generated/main_levels.h"
#include "simserver/items/item.h"

namespace emberwick::simserver {

struct DBMainLevelInfo {
  int32_t LevelId = 0;
  int32_t Status = 0;
};

struct DBMainLevelChapter {
  int32_t ChapterId = 0;
  int32_t IsGetReward = 0;
  std::vector<DBMainLevelInfo> LevelInfos;
};

struct SMainLevelInfo {
  // Only kCleared is ever stored here; the client works out which levels are open.
  static constexpr int32_t kLocked = 0;
  static constexpr int32_t kCleared = 2;

  int32_t LevelId() const { return Row->LevelId; }

  const config::CfgMainLevel* Row;
  int32_t Status = kLocked;
};

class SChapterInfo {
 public:
  SChapterInfo(const config::CfgMainLevelChapter& row, const config::ChapterLayout& layout);

  void AddLevelInfo(const config::CfgMainLevel& row);
  // Replaces the progress.
  void LoadData(const DBMainLevelChapter& record);
  DBMainLevelChapter GetDBData() const;

  int32_t ChapterId() const { return m_row->Id; }
  const config::ChapterLayout& Layout() const { return *m_layout; }
  const std::vector<config::CfgNeedItem>& GetReward() const { return m_row->Reward; }
  // Column and row of the start level; (0, 0) when it has no place.
  std::pair<int32_t, int32_t> GetStartPos() const;
  const SMainLevelInfo* GetLevelInfo(int32_t levelId) const;
  const std::vector<SMainLevelInfo>& GetLevelInfosList() const { return m_levels; }

  void CompleteLevel(int32_t levelId);
  bool IsCleared(int32_t levelId) const;
  // The start level needs no battle and is not counted.
  int32_t GetCompletedLevelCount() const;
  bool isClean() const { return IsCleared(m_layout->EndLevelId); }
  // Not yet cleared, and next to the start or to a cleared level.
  bool IsOpen(int32_t levelId) const;

  bool IsGetReward = false;
  int32_t CurrentLevelId;  // The level last cleared for the first time; the start level after a load.

 private:
  void SetStatus(int32_t levelId, int32_t status);

  const config::CfgMainLevelChapter* m_row;
  const config::ChapterLayout* m_layout;
  std::vector<SMainLevelInfo> m_levels;
};

}  // namespace emberwick::simserver
