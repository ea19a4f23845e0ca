// The effect components that act when their status switches them on and off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/effects/effect_component.h"

namespace emberwick::combat {

class EffectActionControlComponent : public EffectComponentOf<ActionControlEffect> {
 public:
  using EffectComponentOf::EffectComponentOf;

 protected:
  void OnEnable() override { Report(true); }
  void OnDisable() override { Report(false); }

 private:
  void Report(bool isEnable);
};

// Every repeat of the status adds one more modifier; its end takes them all back. A raised base stays.
class EffectAttributeModifyComponent : public EffectComponentOf<AttributeModifyEffect> {
 public:
  using EffectComponentOf::EffectComponentOf;

  void SubstituteParams(const StatusParams& params) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ModifierType TargetSum() const;

  std::string m_formula = m_record.NumericValue;
  std::vector<std::shared_ptr<ModifierAttribute>> m_modifiers;
};

// The named rules act on the status's applier, not on its carrier.
class EffectCustomComponent : public EffectComponentOf<CustomEffect> {
 public:
  using EffectComponentOf::EffectComponentOf;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GrantBlockChance(CombatEntity& owner) const;
};

}  // namespace emberwick::combat
