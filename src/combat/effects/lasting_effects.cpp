/*
 * Switches the lasting effects of a status on and off. Parameters go into the formula text first;
 * OnEnable then evaluates that text and turns the value into a modifier or a change of the base.
 * The modifiers are kept so that OnDisable can hand back exactly those. When the unit to act on is
 * gone, attribute changes and named rules do nothing.
 */
#include "combat/effects/lasting_effects.h"

#include <utility>

#include "combat/abilities/status_component.h"
#include "combat/actions/attack_action.h"
#include "combat/entity/combat_entity.h"
#include "combat/execution/skill_execution.h"
#include "combat/formula/expression.h"
#include "engine/base/text.h"

namespace emberwick::combat {
namespace {

// Shoves the target of the running cast one unit away from the caster.
void KnockBackTarget(const CombatEntity& caster) {
  // Without a running cast that has an input target, nobody is moved.
  const CombatEntity* target = caster.SpellingExecution ? caster.SpellingExecution->InputTarget.Get() : nullptr;
  if (IFighter* victim = FighterOf(target)) {
    // KnockBack is passed a point, not a direction: with the caster at x = 1 and the target at x =
    // 3, it is x = 4.
    victim->KnockBack(target->Position() + Normalized(target->Position() - caster.Position()));
  }
}

}  // namespace

void EffectActionControlComponent::Report(bool isEnable) {
  const CombatEntity* carrier = Carrier();
  if (carrier) carrier->GetComponent<StatusComponent>()->OnStatusesChanged(m_record.ActionControlType, isEnable);
}

void EffectAttributeModifyComponent::SubstituteParams(const StatusParams& params) {
  // Starts from the record's text each time, so a second call replaces the first substitution
  // instead of building on it.
  m_formula = ProcessReplaceKV(m_record.NumericValue, params);
}

void EffectAttributeModifyComponent::OnEnable() {
  IFighter* carrier = FighterOf(Carrier());
  const Expression* expression = ExpressionHelper::TryEvaluate(WithoutPercentSigns(m_formula));
  if (!carrier || !expression) return;

  const double value = expression->Evaluate();
  const EPropertyType property = m_record.AttributeType;
  if (m_record.ModifyType != ModifyType::AddBase) {
    if (auto modifier = carrier->AddModifier(property, TargetSum(), value)) m_modifiers.push_back(std::move(modifier));
  } else if (property == EPropertyType::Hp) {
    // The change loses its fraction toward zero before it is added: 100 hit points and a value of
    // -12.7 give 88.
    carrier->SetHp(ToInt<int64_t>(static_cast<double>(Carrier()->Attribute(property)) + std::trunc(value)));
  } else {
    carrier->AddAttributeBase(property, value);
  }
}

void EffectAttributeModifyComponent::OnDisable() {
  IFighter* carrier = FighterOf(Carrier());
  if (!carrier) return;
  // The member list is emptied before the first removal, so a further disable finds nothing to
  // take back twice.
  for (const auto& modifier : std::exchange(m_modifiers, {})) {
    carrier->RemoveModifier(m_record.AttributeType, TargetSum(), modifier);
  }
}

ModifierType EffectAttributeModifyComponent::TargetSum() const {
  return m_record.ModifyType == ModifyType::PercentAdd ? ModifierType::FinalPctAdd : ModifierType::FinalAdd;
}

void EffectCustomComponent::OnEnable() {
  CombatEntity* owner = OwnerEntity();
  if (!FighterOf(owner)) return;
  const std::string& rule = m_record.CustomEffectType;
  if (rule == CustomEffect::kBlock) GrantBlockChance(*owner);
  if (rule == CustomEffect::kInvincible) owner->Owner()->ForbidUnderAttack(true);
  if (rule == CustomEffect::kKnockBack) KnockBackTarget(*owner);
}

void EffectCustomComponent::OnDisable() {
  IFighter* owner = FighterOf(OwnerEntity());
  if (owner && m_record.CustomEffectType == CustomEffect::kInvincible) owner->ForbidUnderAttack(false);
}

void EffectCustomComponent::GrantBlockChance(CombatEntity& owner) const {
  if (m_record.Params.empty()) return;
  const std::optional<float> percent = ParseNumber<float>(WithoutPercentSigns(m_record.Params.front().second));
  if (!percent) return;
  auto* chance = owner.AttackBlockAbility->GetComponent<AbilityProbabilityTriggerComponent>();
  if (!chance) chance = owner.AttackBlockAbility->AddComponent<AbilityProbabilityTriggerComponent>();
  // Counted in hundredths of a percent: "25.5%" becomes 2550.
  chance->Probability = ToInt(*percent * 100);
}

}  // namespace emberwick::combat
