// A skill attached to a combat entity: its config, its execution asset and its cooldown.
#pragma once

#include <memory>
#include <string>

#include "combat/abilities/ability_entity.h"
#include "combat/abilities/game_timer.h"
#include "combat/records/execution_records.h"
#include "engine/base/task.h"

namespace emberwick::combat {

class SkillExecution;

class SkillAbility final : public AbilityEntity {
 public:
  explicit SkillAbility(std::shared_ptr<const SkillConfigObject> config) : m_config(std::move(config)) {}

  const SkillConfigObject& SkillConfig() const { return *m_config; }
  combat::SkillAffectTargetType SkillAffectTargetType() const { return m_config->AffectTargetType; }
  bool IsHasCastAction() const { return m_config->SkillCastType > 0; }
  // Null while it loads, or when it is missing; the skill cannot be cast then.
  const std::shared_ptr<const combat::ExecutionObject>& ExecutionObject() const { return m_executionObject; }
  bool IsCoolDown() const { return m_isCoolDown; }
  const GameTimer& CooldownTimer() const { return m_cooldownTimer; }

  // Puts the child statuses on the owner. A passive skill does this when it is attached.
  void ActivateAbility() override;
  void EndAbility() override;

  // A new execution of the skill's own asset, not yet begun.
  SkillExecution* CreateExecution();
  // Loads another execution asset and plays it as this skill, with this skill's effects.
  GameTask<> StartFollowUp(std::string address, Handle<CombatEntity> target, Vec3 point);
  void SetCooldown();

  bool Spelling = false;  // An execution of this skill is running.

 protected:
  void Awake() override;
  void Update() override;

 private:
  GameTask<> LoadExecution();
  void SetCooldownTimer();
  void CoolDownFinish();

  std::shared_ptr<const SkillConfigObject> m_config;
  std::shared_ptr<const combat::ExecutionObject> m_executionObject;
  GameTimer m_cooldownTimer{1};
  bool m_isCoolDown = false;
};

}  // namespace emberwick::combat
