/*
 * Runs the normal attack: the ability holds a single damage effect, and each execution, once
 * BeginExecute has started its updates, assigns that effect to the action's target. AttackAction
 * must be set before the first update, or the execution ends without striking.
 */
#include "combat/abilities/attack_ability.h"

#include "combat/actions/attack_action.h"
#include "combat/effects/ability_effect_component.h"
#include "combat/entity/combat_entity.h"
#include "combat/formula/expression.h"
#include "framework/core/entity/update_component.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {
namespace {

EffectList NormalAttackEffects() {
  auto blow = std::make_shared<DamageEffect>();
  blow->CanCrit = true;
  blow->EffectTriggerType = EffectTriggerType::Condition;
  blow->DamageValueFormula = kAttackParameter;
  return {blow};
}

}  // namespace

void AttackAbility::Awake() {
  // Built once and shared by every normal attack.
  static const EffectList effects = NormalAttackEffects();
  BuildEffects(effects);
}

AttackExecution* AttackAbility::CreateExecution() { return OwnerEntity()->AddChild<AttackExecution>(this); }

void AttackExecution::BeginExecute() { AddComponent<framework::UpdateComponent>(); }

void AttackExecution::EndExecute() {
  if (AttackAction) AttackAction->FinishAction();
  Destroy(this);
}

void AttackExecution::Update() {
  if (m_hasTriggerDamage || !AttackAction) return EndExecute();
  m_hasTriggerDamage = true;
  TryTriggerAttackEffect();
}

void AttackExecution::TryTriggerAttackEffect() {
  // Listeners at these points can call SetBlocked, so they must run before the flag is read.
  AttackAction->TriggerActionPoints(ActionPointType::PreGiveAttackEffect, ActionPointType::PreReceiveAttackEffect);
  if (m_beBlocked) return framework::KLog::Debug("被格挡了");
  m_ability->Effects().AssignEffects(AttackAction->Target.Get());
}

}  // namespace emberwick::combat
