// A running cast: plays the clips of an execution asset, as a child of the caster.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/execution_records.h"

namespace emberwick::combat {

class AbilityEntity;
class ExecutionEffect;
class SkillAbility;

// Its length is measured on the client clock, its clips on game time; attack speed shortens both.
class SkillExecution : public CombatEntityBase {
 public:
  SkillExecution(combat::AbilityEntity* ability, std::shared_ptr<const combat::ExecutionObject> asset);

  CombatEntity& OwnerEntity() const;
  combat::AbilityEntity* AbilityEntity() const { return m_ability.Get(); }
  // Null when the ability is not a skill, or is gone.
  combat::SkillAbility* SkillAbility() const;
  const std::shared_ptr<const combat::ExecutionObject>& ExecutionObject() const { return m_asset; }

  // Becomes the caster's running execution, and fires the clips that start at once.
  void BeginExecute();
  // Clips that have not fired yet never will.
  void EndExecute();

  std::vector<Handle<CombatEntity>> SkillTargets;
  Handle<CombatEntity> InputTarget;
  Vec3 InputPoint{};
  float InputDirection = 0;  // Yaw in degrees.
  bool ActionOccupy = true;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Handle<combat::AbilityEntity> m_ability;
  std::shared_ptr<const combat::ExecutionObject> m_asset;
  std::vector<Handle<ExecutionEffect>> m_executionEffects;
  int64_t m_originTime = 0;
};

}  // namespace emberwick::combat
