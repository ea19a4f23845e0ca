// One instance of a buff or debuff, a child of the entity that it sits on.
#pragma once

#include <memory>

#include "combat/abilities/ability_entity.h"
#include "combat/entity/task_slot.h"

namespace emberwick::combat {

class SkillExecution;

class StatusAbility final : public AbilityEntity {
 public:
  explicit StatusAbility(std::shared_ptr<const StatusConfigObject> config) : m_config(std::move(config)) {}

  const StatusConfigObject& StatusConfig() const { return *m_config; }
  // Who applied it; null once that entity is gone.
  CombatEntity* OwnerEntity() const override { return m_owner.Get(); }
  // Seconds.
  float GetDuration() const { return static_cast<float>(m_config->DurationTime) * 0.001f; }
  float GetFrequencyTime() const { return static_cast<float>(m_config->FrequencyTime) * 0.001f; }

  // Takes an attached status into play: sets its applier and parameters, starts its time and activates it.
  void Apply(CombatEntity* owner, const StatusParams& params);
  // Always starts again from the config's texts.
  void ProcessInputKVParams(const StatusParams& params);
  void ActivateAbility() override;
  // Switches the effects on once more, then assigns each of them to TargetEntity.
  void RepeatActivateAbility();
  void EndAbility() override;
  // An execution of the applier that has no clips.
  SkillExecution* CreateExecution();

  Handle<CombatEntity> TargetEntity;  // Empty for buffs and child statuses.
  bool IsChildStatus = false;

 protected:
  void Awake() override;
  void OnDestroy() override { Enable = false; }

 private:
  std::shared_ptr<const StatusConfigObject> m_config;
  Handle<CombatEntity> m_owner;
  bool m_isEnding = false;
};

// Repeats its status at the config's frequency, and ends it after the config's duration.
class StatusLifeTimeComponent : public Component {
 public:
  void ResetTime();

 protected:
  void Awake() override { ResetTime(); }
  void OnDestroy() override { m_timeTask.Cancel(); }

 private:
  TaskSlot m_timeTask;
};

}  // namespace emberwick::combat
