/*
 * Lets an effect component run its enable hook again, and finds the ability's owner and carrier
 * through the AbilityEffect that it sits on.
 */
#include "combat/effects/effect_component.h"

#include "combat/abilities/ability_entity.h"
#include "combat/effects/ability_effect.h"

namespace emberwick::combat {

void EffectComponent::ReEnable() {
  SetEnable(true);
  if (!IsDisposed()) OnEnable();
}

CombatEntity* EffectComponent::OwnerEntity() const { return GetEntity<AbilityEffect>()->OwnerEntity(); }

CombatEntity* EffectComponent::Carrier() const { return GetEntity<AbilityEffect>()->OwnerAbility().ParentEntity(); }

}  // namespace emberwick::combat
