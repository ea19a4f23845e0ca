/*
 * Holds the state of one task and one point reward, and works out the fill of the reward bar. Init
 * ties each to its config row, the server's count and status are laid over it, and the task's
 * condition object decides whether the target is met.
 */
#include "features/seven_day/seven_day_info.h"

#include "features/seven_day/seven_day_mgr.h"

namespace emberwick::seven_day {
namespace {

game::PropList RewardsOf(const std::vector<config::CfgNeedItem>& items) {
  game::PropList rewards;
  for (const config::CfgNeedItem& item : items) rewards.emplace_back(item.Id, item.Num, false);
  return rewards;
}

}  // namespace

void SevenDayInfo::Init(const config::CfgSevenDayBase* row) {
  m_cfg = row;
  // Without a row no condition is made, and the accessors fall back to their defaults.
  if (!row) return;
  m_rewards = RewardsOf(row->Rewards);
  TargetType = row->TargetType;
  m_questTarget = game::QuestTargetCondition::Create(TargetType);
  m_questTarget->Init(row->ParamsList);
  m_questTarget->SetProgress(0);
  m_questTarget->SetDesc(row->Desc);
}

void SevenDayInfo::SetProgress(int32_t progress) {
  Progress = progress;
  if (!m_questTarget) return;
  const int32_t args[] = {progress};
  m_questTarget->ProcessUpdate(args);
}

// Sets the count on the condition directly, where SetProgress passes it through ProcessUpdate as
// an argument.
void SevenDayInfo::SetData(int32_t progress, int32_t status) {
  Progress = progress;
  Status = status;
  if (m_questTarget) m_questTarget->SetProgress(progress);
}

bool SevenDayTaskBefore(const SevenDayInfo& a, const SevenDayInfo& b) {
  // The lower status comes first, so accepted tasks (1) stand above completed ones (2).
  if (a.Status != b.Status) return a.Status < b.Status;
  if (a.IsCondition() != b.IsCondition()) return a.IsCondition();
  return a.CfgId() < b.CfgId();
}

void SevenDayPointRewardInfo::Init(const config::CfgSevenDayPointReward& row) {
  m_cfg = &row;
  CfgId = row.Id;
  Type = row.Type;
  Rewards = RewardsOf(row.Rewards);
}

bool SevenDayPointRewardInfo::IsCanOpen() const { return !IsCompleted() && SevenDayMgr::Instance().Point() >= Need(); }

// Needs the rewards in ascending order of need. With needs 10, 20 and 40, consecutive ids and 30
// points, two rungs are reached, giving 2/3; the third is half climbed, since 10 of its 20 points
// are missing, so the bar stands at 2/3 + 1/6, about 0.83.
float LadderFill(const std::vector<SevenDayPointRewardInfoPtr>& rewards, int32_t points) {
  if (rewards.empty()) return 0;
  const float step = 1.f / static_cast<float>(rewards.size());
  const auto points_f = static_cast<float>(points);
  size_t i = 0;
  while (i < rewards.size() && rewards[i]->Need() <= points) ++i;
  if (i == rewards.size()) return 1;
  if (i == 0) return step * points_f / static_cast<float>(rewards[0]->Need());
  const SevenDayPointRewardInfo& previous = *rewards[i - 1];
  const SevenDayPointRewardInfo* next = nullptr;
  for (const auto& reward : rewards) {
    // The next rung is found by config id, not by place in the list, so ids must run without gaps;
    // otherwise the bar rests at the last full rung.
    if (reward->CfgId == previous.CfgId + 1) next = reward.get();
  }
  const float filled = step * static_cast<float>(i);
  // Also keeps the span below from being zero or negative.
  if (!next || next->Need() <= previous.Need()) return filled;
  const auto span = static_cast<float>(next->Need() - previous.Need());
  return filled + step * (1 - static_cast<float>(next->Need() - points) / span);
}

}  // namespace emberwick::seven_day
