// One clip of a running execution: waits for its time, then does what its kind says.
#pragma once

#include <memory>

#include "combat/entity/combat_entity_base.h"
#include "combat/entity/task_slot.h"
#include "combat/records/execution_records.h"

namespace emberwick::combat {

class ExecutionEffect;
class SkillExecution;

// Published on a clip when it fires.
struct ExecuteEffectEvent {
  combat::ExecutionEffect* ExecutionEffect;
};

class ExecutionEffect : public CombatEntityBase {
 public:
  explicit ExecutionEffect(std::shared_ptr<const ExecuteClipData> clip) : m_clip(std::move(clip)) {}

  const ExecuteClipData& ExecutionEffectConfig() const { return *m_clip; }
  SkillExecution& ParentExecution() const;

  // Only action events keep their start time when they have no duration; any other such clip fires at once.
  void BeginExecute();
  void TriggerEffect();
  void EndEffect() { FireEvent("EndEffect"); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Perform();
  void PerformActionEvent();

  std::shared_ptr<const ExecuteClipData> m_clip;
  // Seconds from the execution's beginning, after attack speed.
  float m_startTime = 0;
  float m_endTime = 0;
  TaskSlot m_startTimer;
  TaskSlot m_endTimer;
};

}  // namespace emberwick::combat
