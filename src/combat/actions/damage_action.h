// One hit: its dice, its formula and its action points.
#pragma once

#include <cstdint>

#include "combat/actions/effect_assign_action.h"
#include "engine/base/arena.h"

namespace emberwick::combat {

// Every damage effect makes Skill damage; the other two formulas are for callers that make their own action.
enum class DamageSource { Attack = 0, Skill = 1, Buff = 2 };

// The action only computes the hit. The creator's unit takes the hit points away at PostCauseDamage.
class DamageAction final : public ActionExecution, public InArena {
 public:
  void ApplyDamage();
  const combat::DamageEffect* DamageEffect() const { return SourceEffectOf<combat::DamageEffect>(*this); }

  combat::DamageSource DamageSource = combat::DamageSource::Skill;
  int64_t DamageValue = 0;
  bool IsCritical = false;
  bool IsMiss = false;

 private:
  // False when there is nothing to apply.
  bool ComputeDamage();
  bool ComputeSkillDamage();
  bool ComputeBuffDamage();
  void ComputeAttackDamage();
  bool RollMiss() const;
  bool RollPercentCritical() const;
  void ReduceByTargetCount();
};

}  // namespace emberwick::combat
