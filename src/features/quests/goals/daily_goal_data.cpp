/*
 * Turns config rows into live goals and chests and keeps them in one set a type. A goal leaves the
 * judging of its count to a quest condition, while a chest looks its set up through
 * DailyGoalManager to compare points. The set also runs a timer to the end of its period, which
 * SetEndTime replaces on each call. Goals and chests point into the config rows, so the tables
 * have to outlive them or Dispose has to run first.
 */
#include "features/quests/goals/daily_goal_data.h"

#include "config/configure_manager.h"
#include "features/quests/goals/daily_goal_manager.h"

namespace emberwick::quests {

void DailyGoalInfo::Init(const config::CfgDailyGoalBase& row) {
  m_cfg = &row;
  m_rewards.clear();
  for (const config::CfgNeedItem& reward : row.Rewards) m_rewards.emplace_back(reward.Id, reward.Num, false);
  // If the table has no row of this id, a fresh goal is left without a condition: it counts 0 of 0
  // and is never met.
  const auto* found = config::ConfigureManager::CfgTable().TbDailyGoalBase().GetOrDefault(row.Id);
  if (!found) return;
  TargetType = found->TargetType;
  m_questTarget = game::QuestTargetCondition::Create(TargetType);
  m_questTarget->Init(found->ParamsList);
  m_questTarget->SetProgress(0);
  m_questTarget->SetDesc(found->Desc);
}

void DailyGoalInfo::SetProgress(int32_t progress) {
  Progress = progress;
  if (m_questTarget) m_questTarget->ProcessUpdate(std::span<const int32_t>(&progress, 1));
}

void DailyGoalInfo::SetData(int32_t progress, int32_t status) {
  Progress = progress;
  Status = status;
  if (m_questTarget) m_questTarget->SetProgress(progress);
}

void DailyGoalInfo::Reset() {
  Progress = 0;
  Status = 0;
  if (m_questTarget) m_questTarget->Reset();
}

void DailyGoalRewardInfo::Init(const config::CfgDailyGoalReward* row) {
  m_cfg = row;
  if (!row) return;
  CfgId = row->Id;
  Type = row->Type;
  Rewards.clear();
  for (const config::CfgNeedItem& reward : row->Rewards) Rewards.emplace_back(reward.Id, reward.Num, false);
}

// Points equal to the need are enough: 60 points open a chest that needs 60, 59 do not.
bool DailyGoalRewardInfo::IsCanOpen() const {
  if (IsCompleted()) return false;
  const DailyGoalObject* set = DailyGoalManager::Instance().GetObject(m_cfg ? m_cfg->Type : Type);
  return set && set->Point >= Need();
}

DailyGoalInfo* DailyGoalObject::GetInfo(int32_t cfgId) const {
  const DailyGoalInfoPtr* info = m_goalDic.Find(cfgId);
  return info ? info->get() : nullptr;
}

std::vector<DailyGoalInfoPtr> DailyGoalObject::GetInfos() const { return m_goalDic.Values(); }

DailyGoalRewardInfo* DailyGoalObject::GetRewardInfo(int32_t cfgId) const {
  const DailyGoalRewardInfoPtr* info = m_rewardDic.Find(cfgId);
  return info ? info->get() : nullptr;
}

std::vector<DailyGoalRewardInfoPtr> DailyGoalObject::GetRewardList() const { return m_rewardDic.Values(); }

void DailyGoalObject::AddGoalInfo(int32_t cfgId, DailyGoalInfoPtr info) {
  m_goalDic.try_emplace(cfgId, std::move(info));
}

bool DailyGoalObject::AddRewardInfo(int32_t cfgId, DailyGoalRewardInfoPtr info) {
  return m_rewardDic.try_emplace(cfgId, std::move(info)).second;
}

void DailyGoalObject::SetEndTime(int64_t endTime) {
  EndTime = endTime;
  EndDTTime = framework::ClientTimeInfo::Instance().ToDateTime(endTime);
  // The old task goes first, so a set has at most one timer however often the server sends an end
  // time.
  ClearTimer();
  const int64_t left = TimeLeft();
  // With less than a whole second left TimeLeft() gives 0, so the action runs at once, inside this
  // call, and no task is added.
  if (left <= 0) {
    if (RefreshTimeAction) RefreshTimeAction(Type);
    return;
  }
  m_timeTask = framework::TimeTaskManager::Instance().AddTask({this,
                                                               [this] {
                                                                 // Emptied before the action runs, so that a handle
                                                                 // stored by a SetEndTime call within the action is
                                                                 // not wiped afterwards.
                                                                 m_timeTask = {};
                                                                 if (RefreshTimeAction) RefreshTimeAction(Type);
                                                               }},
                                                              static_cast<float>(left));
}

int64_t DailyGoalObject::TimeLeft() const {
  // Before the first end time arrives, or after logout.
  if (EndDTTime == framework::DateTime::min()) return 0;
  const framework::TimeService& time = framework::ClientTimeInfo::Instance();
  return std::chrono::duration_cast<std::chrono::seconds>(EndDTTime - time.ToDateTime(time.ServerNow())).count();
}

void DailyGoalObject::ClearTimer() {
  framework::TimeTaskManager::Instance().RemoveTask(m_timeTask);
  m_timeTask = {};
}

int32_t DailyGoalObject::GetCanGetRewardCount() const {
  int32_t count = 0;
  // Goes by the condition and not by CanGetReward in Status, so a goal counts as soon as its
  // progress meets the target.
  for (const auto& [id, info] : m_goalDic) count += info->IsCondition() && !info->IsCompleted() ? 1 : 0;
  return count;
}

void DailyGoalObject::Dispose() {
  RefreshTimeAction = {};
  ClearTimer();
  // Screens may still share these objects; without its row a goal answers with defaults, such as
  // id 0 and no panel to open.
  for (const auto& [id, info] : m_goalDic) info->Dispose();
  for (const auto& [id, info] : m_rewardDic) info->Dispose();
  m_goalDic.clear();
  m_rewardDic.clear();
}

}  // namespace emberwick::quests
