// The effect components that act when an assignment reaches them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "combat/effects/effect_component.h"

namespace emberwick::combat {

class Expression;

// The amount that a formula gave for one value of its parameter, kept while the formula draws no random number: every
// hit of a cast on a crowd asks for the amount again, mostly with the caster's value unchanged.
struct LastAmount {
  const Expression* expression = nullptr;
  int64_t input = 0;
  int32_t amount = 0;
};

class EffectDamageComponent : public EffectComponentOf<DamageEffect> {
 public:
  using EffectComponentOf::EffectComponentOf;

  // Nothing when the formula does not parse.
  std::optional<int32_t> GetDamageValue() const;
  void OnTriggerApplyEffect(EffectAssignAction& assignment) override;
  void SubstituteParams(const StatusParams& params) override;

 protected:
  void Awake() override;

 private:
  std::string m_formula = m_record.DamageValueFormula;
  // The formula parsed, kept until the formula changes: a blow on a crowd asks for it once a hit.
  mutable const Expression* m_expression = nullptr;
  mutable LastAmount m_last;
};

class EffectCureComponent : public EffectComponentOf<CureEffect> {
 public:
  using EffectComponentOf::EffectComponentOf;

  // Nothing when the formula does not parse.
  std::optional<int32_t> GetCureValue() const;
  void OnTriggerApplyEffect(EffectAssignAction& assignment) override;
  void SubstituteParams(const StatusParams& params) override;

 protected:
  void Awake() override;

 private:
  std::string m_formula = m_record.CureValueFormula;
  // The formula parsed, kept until the formula changes: a blow on a crowd asks for it once a hit.
  mutable const Expression* m_expression = nullptr;
  mutable LastAmount m_last;
};

class EffectAddStatusComponent : public EffectComponent {
 public:
  void OnTriggerApplyEffect(EffectAssignAction& assignment) override;
};

// Teaches the carrier a skill, and has it cast next whenever the effect applies.
class EffectAddSkillAbilityComponent : public EffectComponentOf<AddSkillAbilityEffect> {
 public:
  using EffectComponentOf::EffectComponentOf;

  void OnTriggerApplyEffect(EffectAssignAction& assignment) override;

 protected:
  void Awake() override;

 private:
  int32_t m_skillId = 0;
};

class EffectDamageReduceWithTargetCountComponent : public Component {
 public:
  explicit EffectDamageReduceWithTargetCountComponent(const DamageReduceWithTargetCountDecorator* decorator)
      : m_reducePercent(decorator->ReducePercent / 100), m_minPercent(decorator->MinPercent / 100) {}

  // The share of the damage that is left after so many units were hit.
  float GetDamagePercent(int32_t targetCounter) const;

 private:
  float m_reducePercent;
  float m_minPercent;
};

}  // namespace emberwick::combat
