/*
 * Creates a child effect for each enabled record and keeps the handles in record order, so that
 * assigning and switching on or off walk the same list.
 */
#include "combat/effects/ability_effect_component.h"

#include "combat/actions/effect_assign_action.h"
#include "combat/entity/combat_entity.h"
#include "combat/items/ability_item.h"

namespace emberwick::combat {

void AbilityEffectComponent::Awake() {
  for (const auto& record : m_records) {
    if (record && record->Enabled) m_effects.emplace_back(GetEntity()->AddChild<AbilityEffect>(record));
  }
}

void AbilityEffectComponent::AssignEffects(CombatEntity* target, EffectApplyType which, AbilityItem* item) {
  int32_t position = 0;
  for (const Handle<AbilityEffect>& effect : m_effects) {
    // Positions count from 1 over the enabled records: with A, a disabled B and C, position 2 is
    // C. An effect that is gone still holds its place, so later positions do not shift.
    ++position;
    if (!effect || (which != EffectApplyType::AllEffects && position != static_cast<int32_t>(which))) continue;
    EffectAssignAction* assignment = effect->CreateAssignAction(target);
    if (!assignment) continue;
    assignment->AbilityItem = item;
    assignment->AssignEffect();
  }
}

void AbilityEffectComponent::ForEachEffect(void (AbilityEffect::*step)()) {
  // One effect can kill the carrier, and with it those that follow.
  for (const Handle<AbilityEffect>& effect : m_effects) {
    if (effect) ((*effect).*step)();
  }
}

}  // namespace emberwick::combat
