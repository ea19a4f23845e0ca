// The live effects of one ability.
#pragma once

#include <vector>

#include "combat/effects/ability_effect.h"
#include "combat/records/effect_records.h"
#include "combat/records/execution_records.h"

namespace emberwick::combat {

class AbilityItem;

// Only statuses switch theirs on. The effects of a skill act when a clip or an item assigns them.
class AbilityEffectComponent : public Component {
 public:
  explicit AbilityEffectComponent(EffectList records) : m_records(std::move(records)) {}

  bool DefaultEnable() const override { return false; }

  // Those of the records that are enabled, in order.
  const std::vector<Handle<AbilityEffect>>& AbilityEffects() const { return m_effects; }
  // Assigns all effects in order, or only the chosen one. A position beyond the list assigns nothing.
  void AssignEffects(CombatEntity* target, EffectApplyType which = EffectApplyType::AllEffects,
                     AbilityItem* item = nullptr);
  void ReEnableEffect() { ForEachEffect(&AbilityEffect::ReEnableEffect); }

 protected:
  void Awake() override;
  void OnEnable() override { ForEachEffect(&AbilityEffect::EnableEffect); }
  void OnDisable() override { ForEachEffect(&AbilityEffect::DisableEffect); }

 private:
  void ForEachEffect(void (AbilityEffect::*step)());

  EffectList m_records;
  std::vector<Handle<AbilityEffect>> m_effects;
};

}  // namespace emberwick::combat
