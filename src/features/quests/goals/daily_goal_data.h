// The goal sets as the client knows them: one object a goal type (1 daily, 2 weekly), its goals, each judged by a
// quest condition from the counts that the server sends, and its point chests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/goals.h"
#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "framework/core/time/time_info.h"
#include "framework/core/time/time_task.h"
#include "game/bag/prop_data.h"
#include "game/targets/quest_target_condition.h"

namespace emberwick::quests {

enum class EDailyGoalStatus : int32_t { NotAccept = 0, CanGetReward = 1, Completed = 2 };

inline constexpr int32_t kDailyGoalDay = 1;
inline constexpr int32_t kDailyGoalWeek = 2;

class DailyGoalInfo {
 public:
  void Init(const config::CfgDailyGoalBase& row);
  // Stores the count and passes it on as an update.
  void SetProgress(int32_t progress);
  // Stores both and hands the count to the condition, which keeps a met flag.
  void SetData(int32_t progress, int32_t status);
  void SetStatus(int32_t status) { Status = status; }
  void Reset();
  void Dispose() { m_cfg = nullptr; }

  int32_t CfgId() const { return m_cfg ? m_cfg->Id : 0; }
  int32_t Type() const { return m_cfg ? m_cfg->Type : kDailyGoalDay; }
  const game::PropList& Rewards() const { return m_rewards; }
  std::vector<std::string> OpenUi() const { return m_cfg ? m_cfg->OpenUi : std::vector<std::string>{}; }
  bool HasUINavigate() const { return m_cfg && !m_cfg->OpenUi.empty(); }
  int32_t CurrentCount() const { return m_questTarget ? m_questTarget->CurrentCount() : 0; }
  int32_t TargetCount() const { return m_questTarget ? m_questTarget->TargetCount() : 0; }
  float ProgressPercent() const { return m_questTarget ? m_questTarget->GetProgress() : 0; }
  std::string GetDesc() const { return m_questTarget ? m_questTarget->GetDesc() : std::string(); }
  bool IsCondition() const { return m_questTarget && m_questTarget->Check(); }
  bool IsCompleted() const { return Status == static_cast<int32_t>(EDailyGoalStatus::Completed); }
  game::QuestTargetCondition* Condition() const { return m_questTarget.get(); }

  int32_t Progress = 0;
  int32_t Status = 0;
  int32_t TargetType = 0;

 private:
  const config::CfgDailyGoalBase* m_cfg = nullptr;
  game::PropList m_rewards;
  std::unique_ptr<game::QuestTargetCondition> m_questTarget;
};

class DailyGoalRewardInfo {
 public:
  void Init(const config::CfgDailyGoalReward* row);
  void SetData(int32_t status) { Status = status; }
  // Not taken, and the points of its set reach its need.
  bool IsCanOpen() const;
  bool IsCompleted() const { return Status == static_cast<int32_t>(EDailyGoalStatus::Completed); }
  void Dispose() { m_cfg = nullptr; }

  const config::CfgDailyGoalReward* Cfg() const { return m_cfg; }
  int32_t Need() const { return m_cfg ? m_cfg->Need : 0; }

  int32_t CfgId = 0;
  int32_t Type = 0;
  int32_t Status = 0;
  game::PropList Rewards;

 private:
  const config::CfgDailyGoalReward* m_cfg = nullptr;
};

using DailyGoalInfoPtr = std::shared_ptr<DailyGoalInfo>;
using DailyGoalRewardInfoPtr = std::shared_ptr<DailyGoalRewardInfo>;

class DailyGoalObject : public Object {
 public:
  DailyGoalInfo* GetInfo(int32_t cfgId) const;
  // In config order.
  std::vector<DailyGoalInfoPtr> GetInfos() const;
  DailyGoalRewardInfo* GetRewardInfo(int32_t cfgId) const;
  std::vector<DailyGoalRewardInfoPtr> GetRewardList() const;
  // A goal or chest whose id is held already is left out.
  void AddGoalInfo(int32_t cfgId, DailyGoalInfoPtr info);
  bool AddRewardInfo(int32_t cfgId, DailyGoalRewardInfoPtr info);
  void SetPoint(int32_t point) { Point = point; }
  // Server milliseconds; the end of the period runs RefreshTimeAction.
  void SetEndTime(int64_t endTime);
  // Whole seconds to the end of the period, truncated.
  int64_t TimeLeft() const;
  void ClearTimer();
  int32_t GetCanGetRewardCount() const;
  float GetProgressPercent() const { return MaxPoint == 0 ? 0.f : static_cast<float>(Point) / MaxPoint; }
  // Empties the maps and drops the rows.
  void Dispose();

  int32_t Type = 0;
  int32_t Point = 0;
  int32_t MaxPoint = 0;
  int64_t EndTime = 0;
  framework::DateTime EndDTTime = framework::DateTime::min();
  Delegate<void(int32_t)> RefreshTimeAction;

 private:
  OrderedMap<int32_t, DailyGoalInfoPtr> m_goalDic;
  OrderedMap<int32_t, DailyGoalRewardInfoPtr> m_rewardDic;
  Handle<framework::TimeTask> m_timeTask;
};

}  // namespace emberwick::quests
