// One stage of a level, and the goals that finish it.
#pragma once

#include <vector>

#include "config/generated/scenes.h"
#include "engine/base/delegate.h"

namespace emberwick::battle {

// The kinds of goal.
enum class SceneLevelSectionDefine : int32_t {
  KILL_MONSTER_BY_ID = 1,
  KILL_MONSTER_BY_TYPE,
  DROP_COLLECTION_BY_ID,
  DROP_COLLECTION_BY_TYPE,
  OPEN_CHEST_BOX_BY_ID,
  OPEN_CHEST_BOX_BY_TYPE,
  GATHER_BY_ID,
  GATHER_BY_TYPE,
  OBSTACLE_BY_ID,
  OBSTACLE_BY_TYPE,
  TRIGGER_EVENT_ID = 1001,
};

enum class ESceneSectionStauts : int32_t { DeActive, Active, Finished };

// Counts the happenings of one kind whose value is its target.
class SectionCondition {
 public:
  SectionCondition(SceneLevelSectionDefine kind, int32_t target, int32_t targetCount)
      : m_kind(kind), m_target(target), m_targetCount(targetCount) {}

  SceneLevelSectionDefine Kind() const { return m_kind; }
  void ProcessUpdate(int32_t value);
  bool Check() const { return m_isComplete; }

 private:
  SceneLevelSectionDefine m_kind;
  int32_t m_target;
  int32_t m_targetCount;
  int32_t m_alreadyCount = 0;
  bool m_isComplete = false;
};

class SceneLevelSection {
 public:
  // Goals of an unknown kind, and later goals of a kind that it has, are left out.
  explicit SceneLevelSection(const config::CfgSceneSection& row);

  const config::CfgSceneSection& SectionCfg() const { return *m_sectionCfg; }
  ESceneSectionStauts Stauts() const { return m_status; }
  void Activity() { SetStatus(ESceneSectionStauts::Active); }
  void DeActivity() { SetStatus(ESceneSectionStauts::DeActive); }
  void Finish() { SetStatus(ESceneSectionStauts::Finished); }

  bool HasCondition(SceneLevelSectionDefine kind) const;
  // False when it has no goal of that kind.
  bool Feed(SceneLevelSectionDefine kind, int32_t value);
  // Finishes the section when all its goals are met.
  bool CheckCondition();

  Delegate<void(ESceneSectionStauts)> StatusChanged;

 private:
  void SetStatus(ESceneSectionStauts status);

  const config::CfgSceneSection* m_sectionCfg;
  ESceneSectionStauts m_status = ESceneSectionStauts::DeActive;
  std::vector<SectionCondition> m_conditions;
};

}  // namespace emberwick::battle
