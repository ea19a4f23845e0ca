/*
 * Keeps one chapter's levels and count rewards and works out what the progress opens. Levels and
 * rewards are added first, then SetChapterJson puts the levels on the grid, and only then can
 * UpdateLevelLock open neighbours. CalculationCountReward goes by the cleared count, so statuses
 * have to be set before it runs.
 */
#include "features/campaign/chapter_info.h"

#include <algorithm>

#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::campaign {

using framework::KLog;

CountRewardData::CountRewardData(const config::CfgChapterCountReward& row)
    : CfgId(row.Id), Rewards(game::ToPropList(row.Rewards)), m_row(row) {}

std::string CountRewardData::GetDesc() const { return framework::Localize(m_row.Des, m_row.FinishNum); }

ChapterInfo::ChapterInfo(const config::CfgMainLevelChapter& row, const MainLevelRedDotMgr& redDots)
    : Id(row.Id), ChapterCfg(row), m_redDots(redDots), m_rewards(game::ToPropList(row.Reward)) {}

void ChapterInfo::AddLevelInfo(LevelPtr info) {
  if (!info) return KLog::Error("ChapterInfo.AddLevelInfo() Error: info is null");
  // On a duplicate ID the first level stays and the new one is dropped.
  if (!m_levels.try_emplace(info->LevelId, info).second) KLog::Warning("存在相同的关卡Id: {0}", info->LevelId);
}

void ChapterInfo::AddCountRewardData(CountRewardPtr data) {
  if (!data) return KLog::Error("ChapterInfo.AddCountRewardData() Error: data is null");
  if (!m_countRewards.try_emplace(data->CfgId, data).second) KLog::Warning("存在相同的计数奖励Id: {0}", data->CfgId);
}

int32_t ChapterInfo::GetCleanLevelCount() const {
  const auto isCleared = [](const auto& entry) { return entry.second->Status == ELevelStatus::Cleared; };
  // Takes off the start level, which SetChapterJson marks as cleared: four cleared levels with the
  // start among them count as 3.
  return static_cast<int32_t>(std::ranges::count_if(m_levels, isCleared)) - 1;
}

void ChapterInfo::SetCountRewardStatus(int32_t cfgId, ECountRewardStatus status) {
  if (const CountRewardPtr reward = GetCountRewardInfo(cfgId)) reward->SetStatus(status);
}

void ChapterInfo::SetChapterJson(const config::ChapterLayout& layout) {
  MapWidth = layout.MapWidth;
  MapHeight = layout.MapHeight;
  StartLevelId = layout.StartLevelId;
  EndLevelId = layout.EndLevelId;
  // The grid is made once, with the size of the first layout; later calls reset its cells below.
  if (!GridFind) GridFind.emplace().InitGrid(MapWidth, MapHeight);
  if (const LevelPtr start = GetLevelInfo(StartLevelId)) start->SetStatus(ELevelStatus::Cleared);

  GridFind->RevertAllBlocks();
  for (const config::ChapterMainLevelConfig& cell : layout.MainLevelConfigs) {
    if (!cell.IsShown()) continue;
    if (const LevelPtr level = GetLevelInfo(cell.LevelId)) {
      level->SetJson(cell);
      m_levelsByCell.try_emplace(cell.CellId, level);
    }
    // A shown cell becomes a way even when no level has its LevelId.
    GridFind->SetCellType(cell.X, cell.Y, framework::GridCellType::Way);
  }
}

void ChapterInfo::UpdateLevelLock() {
  if (!GridFind) return;
  for (const auto& [id, level] : m_levels) {
    // Only cleared levels open their neighbours, and Open never clears one, so the order of the
    // loop does not matter.
    if (level->Status != ELevelStatus::Cleared) continue;
    for (const framework::GridPoint& cell : GridFind->FindNearestValidPointByHex(level->LogicX, level->LogicY, 1)) {
      // Cell IDs run row by row: with a map 10 wide, the cell at 3, 2 is 3 + 10 * 2 = 23.
      if (const LevelPtr neighbour = GetLevelInfoByCellId(cell.X + MapWidth * cell.Y)) Open(*neighbour);
    }
  }
}

void ChapterInfo::Open(MainLevelData& level) const {
  if (level.Status == ELevelStatus::Locked) level.SetStatus(ELevelStatus::Open);
  if (!m_redDots.IsReddotChapter(Id)) return;
  // A cleared neighbour gets here too and has its dot put out, since its status is not Open.
  game::RedDotManager::Instance().ChangeValue(MainLevelRedDotMgr::GetLevelRedDotName(Id, level.Id),
                                              level.Status == ELevelStatus::Open);
}

void ChapterInfo::CalculationCountReward() {
  const int32_t cleared = GetCleanLevelCount();
  bool isAnyClaimable = false;
  ClearCountRewardCount = 0;
  // With 5 levels cleared, an unearned reward that needs 5 becomes claimable; one already claimed
  // stays claimed.
  for (const auto& [id, reward] : m_countRewards) {
    if (reward->Status == ECountRewardStatus::Claimed) {
      ++ClearCountRewardCount;
    } else if (reward->Status == ECountRewardStatus::NotEarned && cleared >= reward->NeedClearCount()) {
      reward->SetStatus(ECountRewardStatus::Claimable);
    }
    isAnyClaimable |= reward->Status == ECountRewardStatus::Claimable;
  }
  // Lit while anything waits to be collected, not only in the run that made it collectable: the next level cleared
  // would otherwise put the dot out beside a reward that still reads "Collect".
  game::RedDotManager::Instance().ChangeValue(m_redDots.GetChapterCountRewardRedDotName(Id), isAnyClaimable);
}

void ChapterInfo::ClearData() {
  isClean = false;
  IsGetReward = false;
  // The start level is locked as well, so SetChapterJson has to run again before neighbours can
  // open from it.
  for (const auto& [id, level] : m_levels) level->SetStatus(ELevelStatus::Locked);
  for (const auto& [id, reward] : m_countRewards) reward->SetStatus(ECountRewardStatus::NotEarned);
}

}  // namespace emberwick::campaign
