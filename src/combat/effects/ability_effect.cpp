/*
 * Brings an effect record to life. Awake adds the component that does the work of the record's
 * kind and, unless the kind is lasting, a child that fires the effect; enabling then drives both.
 * Applying is split in three: CreateAssignAction builds the assignment, TryBeginApplication
 * decides whether the effect may act now, and ApplyTo hands the assignment to the component.
 */
#include "combat/effects/ability_effect.h"

#include "combat/abilities/ability_entity.h"
#include "combat/actions/effect_assign_action.h"
#include "combat/effects/applied_effects.h"
#include "combat/effects/effect_trigger.h"
#include "combat/effects/lasting_effects.h"
#include "combat/entity/combat_entity.h"
#include "framework/core/random_helper.h"
#include "framework/core/time/time_info.h"

namespace emberwick::combat {

void AbilityEffect::Awake() {
  SetName(std::string(m_config->Attribute().TypeName));
  m_kindComponent = AddKindComponent();
  AddDecorators();
  // Lasting kinds work through the enable hooks of their component and need no trigger, so this
  // handle stays empty for them and is tested before each use.
  if (!m_config->Attribute().IsLasting) m_triggerEventBind = AddChild<EffectTriggerEventBind>();
}

EffectComponent* AbilityEffect::AddKindComponent() {
  const Effect& record = *m_config;
  switch (record.Kind()) {
    case EffectKind::ActionControl: return AddComponent<EffectActionControlComponent>(record.As<ActionControlEffect>());
    case EffectKind::AttributeModify:
      return AddComponent<EffectAttributeModifyComponent>(record.As<AttributeModifyEffect>());
    case EffectKind::AddSkillAbility:
      return AddComponent<EffectAddSkillAbilityComponent>(record.As<AddSkillAbilityEffect>());
    case EffectKind::Damage: return AddComponent<EffectDamageComponent>(record.As<DamageEffect>());
    case EffectKind::Cure: return AddComponent<EffectCureComponent>(record.As<CureEffect>());
    case EffectKind::AddStatus: return AddComponent<EffectAddStatusComponent>();
    case EffectKind::Custom: return AddComponent<EffectCustomComponent>(record.As<CustomEffect>());
    // Without a component, ApplyTo does nothing for these kinds.
    case EffectKind::RemoveStatus:
    case EffectKind::ClearAllStatus: break;
  }
  return nullptr;
}

void AbilityEffect::AddDecorators() {
  const DamageReduceWithTargetCountDecorator* last = nullptr;
  for (const auto& decorator : m_config->Decorators) {
    // Only one reduction takes effect: when the record lists several, the last one wins.
    if (const auto* reduction = dynamic_cast<decltype(last)>(decorator.get())) last = reduction;
  }
  if (last) AddComponent<EffectDamageReduceWithTargetCountComponent>(last);
}

void AbilityEffect::OnSetParent(Entity* preParent, Entity* nowParent) {
  m_ownerAbility = CastTo<AbilityEntity>(nowParent);
}

AbilityEntity& AbilityEffect::OwnerAbility() const { return *m_ownerAbility.Peek(); }

CombatEntity* AbilityEffect::OwnerEntity() const { return OwnerAbility().OwnerEntity(); }

void AbilityEffect::EnableEffect() {
  m_enable = true;
  if (m_kindComponent) m_kindComponent->SetEnable(true);
  if (m_triggerEventBind) m_triggerEventBind->EnableTriggerBind();
}

// Differs from EnableEffect in that the component's enable hook runs even if it is enabled
// already. The trigger fires an instant effect again, but does not listen twice.
void AbilityEffect::ReEnableEffect() {
  m_enable = true;
  if (m_kindComponent) m_kindComponent->ReEnable();
  if (m_triggerEventBind) m_triggerEventBind->EnableTriggerBind();
}

// The trigger is left listening; it lets go only when it is destroyed itself.
void AbilityEffect::DisableEffect() {
  m_enable = false;
  if (m_kindComponent) m_kindComponent->SetEnable(false);
}

void AbilityEffect::SubstituteParams(const StatusParams& params) {
  if (m_kindComponent) m_kindComponent->SubstituteParams(params);
  if (m_triggerEventBind) m_triggerEventBind->SubstituteParams(params);
}

EffectAssignAction* AbilityEffect::CreateAssignAction(CombatEntityBase* target) {
  // The disposed test comes first because OwnerEntity goes through the parent ability.
  const CombatEntity* owner = IsDisposed() ? nullptr : OwnerEntity();
  EffectAssignAction* action = owner ? owner->EffectAssignAbility->TryMakeAction() : nullptr;
  if (!action) return nullptr;
  action->AssignTarget = target;
  action->SourceAbility = &OwnerAbility();
  action->AbilityEffect = this;
  return action;
}

AbilityEffect::Application AbilityEffect::TryBeginApplication() {
  // The test for a running application comes first, so a nested attempt costs no roll. The empty
  // result holds a null pointer, for which the deleter does not run, so a refusal cannot clear the
  // flag of the application in progress.
  if (m_isApplying || framework::RandomHelper::RandomNumber(0, kBasisPoints) > m_config->TriggerProbability) return {};
  if (m_config->CDTime > 0) {
    const int64_t now = framework::TimeInfo::Instance().FrameTime();
    // With a CDTime of 1.5 and a last trigger at 10000, frame time 11400 is refused (1.4) and
    // 11500 passes. The time is stored only on passing, so neither a lost roll nor a refusal here
    // prolongs the cooldown.
    if (static_cast<float>(now - m_lastTriggerTime) / 1000.f < m_config->CDTime) return {};
    m_lastTriggerTime = now;
  }
  m_isApplying = true;
  // Letting go of this only clears m_isApplying; it does not free the effect.
  return Application(this);
}

void AbilityEffect::ApplyTo(EffectAssignAction& assignment) {
  if (m_kindComponent) m_kindComponent->OnTriggerApplyEffect(assignment);
}

}  // namespace emberwick::combat
