/*
 * Counts matching happenings up to a target and remembers when it was reached. CreateCondition
 * reads the key and target from the record, and ProcessUpdate goes through SetProgress, the one
 * place that sets the completion flag.
 */
#include "battle/level/triggers/trigger_condition.h"

#include "framework/core/text/localization_manager.h"

namespace emberwick::battle {

std::optional<SceneTriggerExecuteCondition> SceneTriggerExecuteCondition::CreateCondition(
    const TriggerCondition& record) {
  switch (record.CheckType) {
    case TriggerCheckType::KillMonsterCountByType:
    case TriggerCheckType::KillMonsterCountById:
    case TriggerCheckType::TouchTrapCountById:
    case TriggerCheckType::TouchTrapCountByType: return SceneTriggerExecuteCondition(record.Type, record.Count);
    // These two have no key, and find their count in its place.
    case TriggerCheckType::OpenChestCount:
    case TriggerCheckType::GatherObjCount: return SceneTriggerExecuteCondition(std::nullopt, record.Type);
  }
  return std::nullopt;
}

void SceneTriggerExecuteCondition::ProcessUpdate(int32_t key) {
  // With key 5 and target 2, the keys 5, 7, 5 give counts of 1, 1 and 2, and the last one
  // completes it.
  SetProgress(m_alreadyCount + (!m_key || key == *m_key ? 1 : 0));
}

void SceneTriggerExecuteCondition::SetProgress(int32_t progress) {
  m_alreadyCount = progress;
  if (m_alreadyCount >= m_targetCount) m_isComplete = true;
}

void SceneTriggerExecuteCondition::Reset() {
  m_isComplete = false;
  m_alreadyCount = 0;
}

float SceneTriggerExecuteCondition::GetProgress() const {
  // Widened before multiplying so that large counts can't overflow. The division drops the
  // fraction: 1 of 3 gives 33. Counting past the target gives more than 100.
  return m_targetCount > 0 ? static_cast<float>(int64_t{m_alreadyCount} * 100 / m_targetCount) : 0;
}

std::string SceneTriggerExecuteCondition::GetDesc() const {
  return m_desc.empty() ? "" : framework::Localize(m_desc, m_targetCount);
}

}  // namespace emberwick::battle
