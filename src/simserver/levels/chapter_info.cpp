/*
 * Tracks which levels of one chapter are cleared, over a configuration row and a layout that it
 * points to but does not own, so both must outlive it. Levels have to be added before a load,
 * which only sets the status of levels already present. Open levels are not stored but worked out
 * from the cleared ones and the layout.
 */
#include "simserver/levels/chapter_info.h"

#include <algorithm>

#include "framework/core/log/klog.h"

namespace emberwick::simserver {

SChapterInfo::SChapterInfo(const config::CfgMainLevelChapter& row, const config::ChapterLayout& layout)
    : CurrentLevelId(layout.StartLevelId), m_row(&row), m_layout(&layout) {}

void SChapterInfo::AddLevelInfo(const config::CfgMainLevel& row) {
  if (GetLevelInfo(row.LevelId)) return framework::KLog::Warning("存在相同的关卡Id: {0}", row.LevelId);
  m_levels.push_back({&row});
}

void SChapterInfo::LoadData(const DBMainLevelChapter& record) {
  IsGetReward = record.IsGetReward > 0;
  CurrentLevelId = m_layout->StartLevelId;
  // GetDBData leaves locked levels out, so a level missing from the record has to be locked here,
  // or it would keep its status from before the load.
  for (SMainLevelInfo& level : m_levels) level.Status = SMainLevelInfo::kLocked;
  // SetStatus ignores a saved level that the configuration lacks, so it is also absent from the
  // next save.
  for (const DBMainLevelInfo& saved : record.LevelInfos) SetStatus(saved.LevelId, saved.Status);
}

DBMainLevelChapter SChapterInfo::GetDBData() const {
  DBMainLevelChapter record{ChapterId(), IsGetReward, {}};
  for (const SMainLevelInfo& level : m_levels) {
    if (level.Status > SMainLevelInfo::kLocked) record.LevelInfos.push_back({level.LevelId(), level.Status});
  }
  return record;
}

std::pair<int32_t, int32_t> SChapterInfo::GetStartPos() const {
  for (const auto& cell : m_layout->MainLevelConfigs) {
    if (cell.LevelId == m_layout->StartLevelId && GetLevelInfo(cell.LevelId)) return {cell.X, cell.Y};
  }
  return {0, 0};
}

const SMainLevelInfo* SChapterInfo::GetLevelInfo(int32_t levelId) const {
  const auto found = std::ranges::find(m_levels, levelId, &SMainLevelInfo::LevelId);
  return found == m_levels.end() ? nullptr : &*found;
}

void SChapterInfo::CompleteLevel(int32_t levelId) {
  if (!GetLevelInfo(levelId) || IsCleared(levelId)) return;
  SetStatus(levelId, SMainLevelInfo::kCleared);
  CurrentLevelId = levelId;
}

bool SChapterInfo::IsCleared(int32_t levelId) const {
  const SMainLevelInfo* level = GetLevelInfo(levelId);
  return level && level->Status == SMainLevelInfo::kCleared;
}

int32_t SChapterInfo::GetCompletedLevelCount() const {
  return static_cast<int32_t>(std::ranges::count_if(m_levels, [this](const SMainLevelInfo& level) {
    return level.Status == SMainLevelInfo::kCleared && level.LevelId() != m_layout->StartLevelId;
  }));
}

bool SChapterInfo::IsOpen(int32_t levelId) const {
  // The start level counts as passed whatever its status. In a row of levels 1, 2, 3 that starts
  // at 1, a fresh chapter has only 2 open; clearing 2 closes it and opens 3.
  const auto isPassed = [this](int32_t id) { return id == m_layout->StartLevelId || IsCleared(id); };
  return GetLevelInfo(levelId) && !isPassed(levelId) && std::ranges::any_of(m_layout->LevelsNextTo(levelId), isPassed);
}

void SChapterInfo::SetStatus(int32_t levelId, int32_t status) {
  const auto found = std::ranges::find(m_levels, levelId, &SMainLevelInfo::LevelId);
  if (found != m_levels.end()) found->Status = status;
}

}  // namespace emberwick::simserver
