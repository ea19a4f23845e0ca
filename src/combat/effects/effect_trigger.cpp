/*
 * Decides when an effect that is not lasting fires. EnableTriggerBind either assigns an instant
 * effect at once or registers a callback on the ability's owner; the callback tests its target
 * against the condition checks and then assigns the effect. The checks are parsed in Awake from
 * the record's own text, while the listener's parameter comes from the text that SubstituteParams
 * stored last. Substitution therefore has to come before the first enabling to reach the listener.
 */
#include "combat/effects/effect_trigger.h"

#include "combat/abilities/ability_entity.h"
#include "combat/actions/effect_assign_action.h"
#include "combat/effects/ability_effect.h"
#include "combat/entity/combat_entity.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {

void EffectTriggerEventBind::Awake() {
  for (const std::string& piece : ConditionCheckPieces(ParentEffect().EffectConfig().ConditionParam)) {
    if (auto check = ConditionCheck::Parse(piece)) {
      m_conditionChecks.push_back(std::move(*check));
    } else {
      framework::KLog::Error("事件绑定出错，条件判断程序未找到，请确定配置。 Condition class not found scriptType: " +
                             ConditionCheck::TypeNameOf(piece));
    }
  }
}

// Lets go of only what StartListening took: the record that chose it does not change.
void EffectTriggerEventBind::OnDestroy() {
  // Empty when listening never began or the owner is already gone; either way there is nothing to
  // take back.
  if (!m_listeningOn) return;
  const Effect& record = ParentEffect().EffectConfig();
  if (record.EffectTriggerType == EffectTriggerType::Action) {
    m_listeningOn->UnListenActionPoint(record.ActionPointType,
                                       {this, &EffectTriggerEventBind::TriggerEffectCheckWithTarget});
  } else if (record.EffectTriggerType == EffectTriggerType::Condition && !record.ConditionParam.empty()) {
    m_listeningOn->UnListenCondition({this, &EffectTriggerEventBind::TriggerEffectToParent});
  }
}

void EffectTriggerEventBind::SubstituteParams(const StatusParams& params) {
  m_conditionParamValue = ProcessReplaceKV(ParentEffect().EffectConfig().ConditionParam, params);
}

void EffectTriggerEventBind::EnableTriggerBind() {
  const AbilityEffect& effect = ParentEffect();
  if (effect.EffectConfig().EffectTriggerType == EffectTriggerType::Instant) {
    // An instant effect goes straight to the carrier, without passing the condition checks.
    Assign(effect.OwnerAbility().ParentEntity());
  } else if (CombatEntity* owner = effect.OwnerEntity(); owner && !m_listeningOn) {
    StartListening(*owner);
  }
}

void EffectTriggerEventBind::StartListening(CombatEntity& owner) {
  m_listeningOn = &owner;
  const Effect& record = ParentEffect().EffectConfig();
  if (record.EffectTriggerType == EffectTriggerType::Action) {
    owner.ListenActionPoint(record.ActionPointType, {this, &EffectTriggerEventBind::TriggerEffectCheckWithTarget});
  } else if (record.EffectTriggerType == EffectTriggerType::Condition && !record.ConditionParam.empty()) {
    // The listener gets only the part of the parameter that ConditionOwnParam picks out; the
    // pieces for the checks were taken in Awake.
    owner.ListenerCondition(record.ConditionType, {this, &EffectTriggerEventBind::TriggerEffectToParent},
                            ConditionOwnParam(m_conditionParamValue));
  }
}

void EffectTriggerEventBind::TriggerEffectCheckWithTarget(CombatEntityBase& target) {
  if (IsDisposed()) return;
  for (const ConditionCheck& check : m_conditionChecks) {
    // All checks have to pass; the first refusal ends the attempt. Without checks, the effect is
    // assigned at once.
    if (!check.Passes(target)) return;
  }
  Assign(&target);
}

void EffectTriggerEventBind::TriggerEffectToParent() {
  // A condition callback brings no entity with it, so the owner becomes the target and goes
  // through the same checks. Once the owner is gone, nothing fires.
  if (CombatEntity* owner = ParentEffect().OwnerEntity()) TriggerEffectCheckWithTarget(*owner);
}

AbilityEffect& EffectTriggerEventBind::ParentEffect() const { return *GetParent<AbilityEffect>(); }

void EffectTriggerEventBind::Assign(CombatEntityBase* target) {
  if (EffectAssignAction* assignment = ParentEffect().CreateAssignAction(target)) assignment->AssignEffect();
}

}  // namespace emberwick::combat
