// One task of the seven-day event as the server names it, and one rung of its point ladder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/goals.h"
#include "game/bag/prop_data.h"
#include "game/targets/quest_target_condition.h"

namespace emberwick::seven_day {

// Point rewards carry the same numbers. Only Completed is ever tested.
enum class ESevenDayStatus : int32_t { NotAccept = 0, Accepted = 1, Completed = 2 };

inline constexpr int32_t kCompleted = static_cast<int32_t>(ESevenDayStatus::Completed);

class SevenDayInfo {
 public:
  // Keeps the row, which may be null, and makes its condition.
  void Init(const config::CfgSevenDayBase* row);
  // Stores the count and hands it to the condition.
  void SetProgress(int32_t progress);
  void SetStatus(int32_t status) { Status = status; }
  void SetData(int32_t progress, int32_t status);
  // Drops the row.
  void Dispose() { m_cfg = nullptr; }

  // 0 without a row.
  int32_t CfgId() const { return m_cfg ? m_cfg->Id : 0; }
  // 1 without a row.
  int32_t Day() const { return m_cfg ? m_cfg->Day : 1; }
  const game::PropList& Rewards() const { return m_rewards; }
  std::vector<std::string> OpenUi() const { return m_cfg ? m_cfg->OpenUi : std::vector<std::string>{}; }
  int32_t CurrentCount() const { return m_questTarget ? m_questTarget->CurrentCount() : 0; }
  int32_t TargetCount() const { return m_questTarget ? m_questTarget->TargetCount() : 0; }
  float ProgressPercent() const { return m_questTarget ? m_questTarget->GetProgress() : 0; }
  std::string GetDesc() const { return m_questTarget ? m_questTarget->GetDesc() : std::string(); }
  bool IsCondition() const { return m_questTarget && m_questTarget->Check(); }
  bool IsCompleted() const { return Status == kCompleted; }
  bool HasUINavigate() const { return m_cfg && !m_cfg->OpenUi.empty(); }
  bool HasNextId() const { return m_cfg && !m_cfg->NextId.empty(); }

  int32_t Progress = 0;
  int32_t Status = 0;
  int32_t TargetType = 0;

 private:
  const config::CfgSevenDayBase* m_cfg = nullptr;
  game::PropList m_rewards;
  std::unique_ptr<game::QuestTargetCondition> m_questTarget;
};

using SevenDayInfoPtr = std::shared_ptr<SevenDayInfo>;
using SevenDayInfoList = std::vector<SevenDayInfoPtr>;

// The order of a day's list: by status, then the met ones first, then by config id.
bool SevenDayTaskBefore(const SevenDayInfo& a, const SevenDayInfo& b);

class SevenDayPointRewardInfo {
 public:
  void Init(const config::CfgSevenDayPointReward& row);
  void SetData(int32_t status) { Status = status; }
  // Not taken, and the event's points reach its need; the claim window is not asked.
  bool IsCanOpen() const;
  void Dispose() { m_cfg = nullptr; }

  const config::CfgSevenDayPointReward* Cfg() const { return m_cfg; }
  int32_t Need() const { return m_cfg ? m_cfg->Need : 0; }
  bool IsCompleted() const { return Status == kCompleted; }

  int32_t CfgId = 0;
  int32_t Type = 0;
  int32_t Status = 0;
  game::PropList Rewards;

 private:
  const config::CfgSevenDayPointReward* m_cfg = nullptr;
};

using SevenDayPointRewardInfoPtr = std::shared_ptr<SevenDayPointRewardInfo>;

// The segmented bar over the ladder, from 0 to 1: each of the n rewards owns 1/n of it, and the points fill the
// share of the rung that they are climbing towards.
float LadderFill(const std::vector<SevenDayPointRewardInfoPtr>& rewards, int32_t points);

}  // namespace emberwick::seven_day
