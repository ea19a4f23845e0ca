#include "combat/actions/effect_assign_action.h"

#include "combat/actions/damage_action.h"
#include "combat/effects/ability_effect.h"
#include "combat/entity/combat_entity.h"
#include "engine/base/cast.h"

namespace emberwick::combat {

void EffectAssignAction::AssignEffect() {
  combat::AbilityEffect* effect = AbilityEffect.Get();
  if (effect && !IsDisposed()) {
    // Held across the action points too: an effect that listens to them would otherwise trigger itself for ever.
    if (const auto application = effect->TryBeginApplication()) {
      ResolveTarget();
      effect->ApplyTo(*this);
      if (!IsDisposed()) TriggerActionPoints(ActionPointType::AssignEffect, ActionPointType::ReceiveEffect);
    }
  }
  FinishAction();
}

const Effect* EffectAssignAction::EffectConfig() const {
  return AbilityEffect ? &AbilityEffect->EffectConfig() : nullptr;
}

void EffectAssignAction::ResolveTarget() {
  CombatEntityBase* aim = AssignTarget.Get();
  const auto* damage = CastTo<DamageAction>(aim);
  Target = damage ? damage->Target.Get() : CastTo<CombatEntity>(aim);
}

}  // namespace emberwick::combat
