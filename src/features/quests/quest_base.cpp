/*
 * Joins what the server reports about a quest or achievement with its config row. QuestBase leaves
 * counting and the met test to a condition object made from the row's target type, so without a
 * row it keeps its id and status but counts 0 of 0 and is not met. QuestAchievement copies the
 * count and the row's values into plain fields and makes no condition.
 */
#include "features/quests/quest_base.h"

#include "config/configure_manager.h"
#include "config/generated/quests.h"

namespace emberwick::quests {
namespace {

// OpenUi and OpenUiParams return references, so their answer for a missing row must outlive the
// call.
const std::string kNoPanel;
const std::vector<std::string> kNoParams;

const config::Tables& Tables() { return config::ConfigureManager::CfgTable(); }

}  // namespace

void QuestBase::Init(int64_t id, int32_t cfgId, uint8_t status, int32_t currentCount) {
  Id = id;
  CfgId = cfgId;
  Status = EQuestStatus{status};
  m_cfgQuestBase = Tables().TbQuestBase().GetOrDefault(cfgId);
  m_rewards.clear();
  // Reset before the row check, so that a repeated Init without a row keeps no condition from the
  // last one.
  m_questTarget = nullptr;
  if (!m_cfgQuestBase) return;
  // A quest's rewards are never bound, whatever the row says.
  for (const auto& reward : m_cfgQuestBase->Rewards) m_rewards.emplace_back(reward.Id, reward.Num, false);
  TargetType = m_cfgQuestBase->TargetType;
  m_questTarget = game::QuestTargetCondition::Create(TargetType);
  m_questTarget->Init(m_cfgQuestBase->ParamsList);
  m_questTarget->SetProgress(currentCount);
  m_questTarget->SetDesc(m_cfgQuestBase->Desc);
}

void QuestBase::SetProgress(int32_t progress) {
  if (!m_questTarget) return;
  const int32_t args[] = {progress};
  m_questTarget->ProcessUpdate(args);
}

void QuestBase::Dispose() {
  m_rewards.clear();
  m_cfgQuestBase = nullptr;
  if (m_questTarget) m_questTarget->Dispose();
  m_questTarget = nullptr;
}

const std::string& QuestBase::OpenUi() const { return m_cfgQuestBase ? m_cfgQuestBase->OpenUi : kNoPanel; }

const std::vector<std::string>& QuestBase::OpenUiParams() const {
  return m_cfgQuestBase ? m_cfgQuestBase->OpenUiParams : kNoParams;
}

void QuestAchievement::Init(int64_t, int32_t cfgId, int32_t currentCount, int32_t status) {
  Id = CfgId = cfgId;
  CurrentCount = currentCount;
  Status = status;
  RewardPropList.clear();
  const auto* row = Tables().TbQuestAchievement().GetOrDefault(cfgId);
  TargetCount = row ? row->Num : 0;
  Desc = row ? row->Des : std::string();
  if (row) RewardPropList = game::ToPropList(row->Rewards);
}

bool QuestSortsBefore(const QuestBase& a, const QuestBase& b) {
  // Completed (2) comes before Accepted (1). The config id settles what is still equal, which
  // keeps the order the same from one reload to the next.
  if (a.Status != b.Status) return a.Status > b.Status;
  const float percentA = a.ProgressPercent();
  const float percentB = b.ProgressPercent();
  if (percentA != percentB) return percentA > percentB;
  return a.CfgId < b.CfgId;
}

}  // namespace emberwick::quests
