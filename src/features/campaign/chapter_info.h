// One chapter: its levels on their hex grid, and the rewards for clearing them.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "features/campaign/main_level_data.h"
#include "features/campaign/main_level_red_dot_mgr.h"
#include "framework/core/hex/grid_find_way.h"

namespace emberwick::campaign {

enum class ECountRewardStatus : int32_t { NotEarned, Claimable, Claimed };

// A reward for clearing a number of a chapter's levels.
class CountRewardData {
 public:
  explicit CountRewardData(const config::CfgChapterCountReward& row);

  void SetStatus(ECountRewardStatus status) { Status = status; }
  int32_t NeedClearCount() const { return m_row.FinishNum; }
  std::string GetDesc() const;

  const int32_t CfgId;
  const game::PropList Rewards;
  ECountRewardStatus Status = ECountRewardStatus::NotEarned;

 private:
  const config::CfgChapterCountReward& m_row;
};

using CountRewardPtr = std::shared_ptr<CountRewardData>;

class ChapterInfo {
 public:
  ChapterInfo(const config::CfgMainLevelChapter& row, const MainLevelRedDotMgr& redDots);

  void AddLevelInfo(LevelPtr info);
  void AddCountRewardData(CountRewardPtr data);

  LevelPtr GetLevelInfo(int32_t levelId) const { return m_levels.ValueOr(levelId); }
  LevelPtr GetLevelInfoByCellId(int32_t cellId) const { return m_levelsByCell.ValueOr(cellId); }
  std::vector<LevelPtr> GetLevelData() const { return m_levels.Values(); }
  // Neither counts the start level.
  int32_t GetLevelCount() const { return static_cast<int32_t>(m_levels.size()) - 1; }
  int32_t GetCleanLevelCount() const;

  std::vector<CountRewardPtr> GetCountRewardInfos() const { return m_countRewards.Values(); }
  CountRewardPtr GetCountRewardInfo(int32_t cfgId) const { return m_countRewards.ValueOr(cfgId); }
  void SetCountRewardStatus(int32_t cfgId, ECountRewardStatus status);
  // For clearing the chapter.
  const game::PropList& GetReward() const { return m_rewards; }

  // Lays the levels out. The start level counts as cleared from here on.
  void SetChapterJson(const config::ChapterLayout& layout);
  // Opens the levels next to cleared ones.
  void UpdateLevelLock();
  // Makes the rewards that the cleared levels have earned claimable. The red dot is lit while any of them is.
  void CalculationCountReward();
  // Forgets the progress and keeps the layout.
  void ClearData();

  const int32_t Id;
  const config::CfgMainLevelChapter& ChapterCfg;
  bool isClean = false;
  bool IsGetReward = false;
  int32_t StartLevelId = 0;
  int32_t EndLevelId = 0;
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  // How many count rewards are claimed.
  int32_t ClearCountRewardCount = 0;
  std::optional<framework::GridFindWay> GridFind;

 private:
  void Open(MainLevelData& level) const;

  const MainLevelRedDotMgr& m_redDots;
  game::PropList m_rewards;
  OrderedMap<int32_t, LevelPtr> m_levels;
  OrderedMap<int32_t, LevelPtr> m_levelsByCell;
  OrderedMap<int32_t, CountRewardPtr> m_countRewards;
};

}  // namespace emberwick::campaign
