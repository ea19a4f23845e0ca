/*
 * Turns the goals of a config row into counters and finishes the section once they are all full.
 * The constructor reads the goals, Feed passes a happening to the counter of its kind, and
 * CheckCondition, called after feeding, sets the status and tells StatusChanged.
 */
#include "battle/level/sections/scene_level_section.h"

#include <algorithm>

namespace emberwick::battle {

using enum SceneLevelSectionDefine;

void SectionCondition::ProcessUpdate(int32_t value) {
  if (m_isComplete) return;
  if (value == m_target) ++m_alreadyCount;
  m_isComplete = m_alreadyCount == m_targetCount;
}

SceneLevelSection::SceneLevelSection(const config::CfgSceneSection& row) : m_sectionCfg(&row) {
  // A goal reads kind, target, count, and missing parts are 0: {1, 205, 3} asks for three kills of
  // monster 205, while {1001, 7} needs trigger 7 once.
  for (const std::vector<int64_t>& goal : row.Condition) {
    const auto part = [&](size_t index) { return index < goal.size() ? static_cast<int32_t>(goal[index]) : 0; };
    const auto kind = static_cast<SceneLevelSectionDefine>(part(0));
    const bool isKnown = kind == TRIGGER_EVENT_ID || (kind >= KILL_MONSTER_BY_ID && kind <= OBSTACLE_BY_TYPE);
    if (isKnown && !HasCondition(kind)) {
      m_conditions.emplace_back(kind, part(1), kind == TRIGGER_EVENT_ID ? 1 : part(2));
    }
  }
}

bool SceneLevelSection::HasCondition(SceneLevelSectionDefine kind) const {
  return std::ranges::count(m_conditions, kind, &SectionCondition::Kind) > 0;
}

bool SceneLevelSection::Feed(SceneLevelSectionDefine kind, int32_t value) {
  const auto goal = std::ranges::find(m_conditions, kind, &SectionCondition::Kind);
  if (goal == m_conditions.end()) return false;
  goal->ProcessUpdate(value);
  return true;
}

bool SceneLevelSection::CheckCondition() {
  if (!std::ranges::all_of(m_conditions, &SectionCondition::Check)) return false;
  Finish();
  return true;
}

void SceneLevelSection::SetStatus(ESceneSectionStauts status) {
  // Stored before the call, so a listener that reads Stauts() sees the new status.
  m_status = status;
  StatusChanged(status);
}

}  // namespace emberwick::battle
