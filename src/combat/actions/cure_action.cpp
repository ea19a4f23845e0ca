/*
 * Applies one heal, and turns damage caused into heals for the one who caused it. ApplyCure
 * settles the amount, heals a target below HpMax and passes the Post points.
 * DamageBloodSuckComponent listens for its carrier's damage and starts such an action with the
 * amount already filled in.
 */
#include "combat/actions/cure_action.h"

#include "combat/actions/damage_action.h"
#include "combat/effects/ability_effect.h"
#include "combat/effects/applied_effects.h"
#include "combat/entity/combat_entity.h"
#include "engine/base/cast.h"

namespace emberwick::combat {
namespace {

constexpr float kBloodSuckShare = 0.2f;

}  // namespace

void CureAction::ApplyCure() {
  if (Target && ComputeCure()) {
    IsCureSuccess = Target->Attribute(EPropertyType::Hp) < Target->Attribute(EPropertyType::HpMax);
    if (IsCureSuccess) Target->ReceiveCure(*this);
    // Passed for a target at full health too; listeners tell the cases apart by IsCureSuccess.
    TriggerActionPoints(ActionPointType::PostGiveCure, ActionPointType::PostReceiveCure);
  }
  FinishAction();
}

bool CureAction::ComputeCure() {
  // Without a source effect, the CureValue that the caller set stands.
  if (!CureEffect()) return true;
  const auto value = SourceAssignAction->AbilityEffect->GetComponent<EffectCureComponent>()->GetCureValue();
  CureValue = value.value_or(0);
  // No value from the formula means no heal and no action points.
  return value.has_value();
}

void DamageBloodSuckComponent::Awake() {
  m_carrier = GetEntity()->GetParent<CombatEntity>();
  if (!m_carrier) return;
  m_carrier->ListenActionPoint(ActionPointType::PostCauseDamage, {this, &DamageBloodSuckComponent::OnCauseDamage});
}

void DamageBloodSuckComponent::OnDestroy() {
  if (!m_carrier) return;
  m_carrier->UnListenActionPoint(ActionPointType::PostCauseDamage, {this, &DamageBloodSuckComponent::OnCauseDamage});
}

void DamageBloodSuckComponent::OnCauseDamage(CombatEntityBase& action) {
  const auto* damage = CastTo<DamageAction>(&action);
  if (!damage || damage->IsDisposed() || !m_carrier) return;
  CureAction* cure = m_carrier->CureAbility->TryMakeAction();
  if (!cure) return;
  cure->Target = m_carrier;
  // Damage of 250 heals 50. No source assignment is set, so ComputeCure keeps this value.
  cure->CureValue = ToInt(static_cast<float>(damage->DamageValue) * kBloodSuckShare);
  cure->ApplyCure();
}

}  // namespace emberwick::combat
