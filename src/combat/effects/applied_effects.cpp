/*
 * Carries out effects when an assignment arrives. Damage and cure work out their amount from a
 * formula fed with one attribute of the owner, and keep both the parsed formula and the last
 * amount. On a trigger, damage, cure and status each have the assignment's creator make the
 * matching action, aim it at the target and run it. The skill effect works on the carrier instead:
 * it loads the skill on Awake and pushes it at each trigger.
 */
#include "combat/effects/applied_effects.h"

#include <algorithm>

#include "combat/actions/add_status_action.h"
#include "combat/actions/cure_action.h"
#include "combat/actions/damage_action.h"
#include "combat/entity/combat_entity.h"
#include "combat/formula/damage_formula.h"
#include "combat/formula/expression.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {
namespace {

// The formula kept since it came, or else the formula parsed now, which is then kept; one that does not parse is
// reported at every use.
const Expression* ParsedOnce(const std::string& formula, const Expression*& kept) {
  if (!kept) kept = ExpressionHelper::TryEvaluate(formula);
  return kept;
}

std::optional<int32_t> Amount(const Expression* expression, std::string_view parameter, const CombatEntity* owner,
                              EPropertyType property, LastAmount& last) {
  // No amount comes back when the formula did not parse or the owner is gone.
  if (!expression || !owner) return std::nullopt;
  const int64_t input = owner->Attribute(property);
  // Both must match, so a replaced formula or a changed attribute leads to a fresh evaluation.
  if (last.expression == expression && last.input == input) return last.amount;
  const int32_t amount = RoundUpAmount(expression->Evaluate({{parameter, static_cast<double>(input)}}));
  // A formula that may draw random numbers has to roll anew for each hit, so its amount is not
  // kept.
  if (!expression->MayDrawRandomNumbers()) last = {expression, input, amount};
  return amount;
}

// The action with which the assignment's creator carries the effect out; null when there is nobody to act on.
template <class Action>
Action* MakeAction(EffectAssignAction& assignment, Handle<ActionAbility<Action>> CombatEntity::*ability) {
  if (!assignment.Creator || !assignment.Target) return nullptr;
  // The member pointer picks which of the creator's abilities makes the action, so the three kinds
  // of effect share these checks. The action comes back filled in but not started.
  Action* action = ((*assignment.Creator).*ability)->TryMakeAction();
  if (!action) return nullptr;
  action->SourceAssignAction = &assignment;
  action->Target = assignment.Target;
  return action;
}

// A status may come to the same carrier many times, and several may teach the same skill.
GameTask<> LearnOnce(CombatEntity* carrier, int32_t skillId) {
  auto config = co_await engine::World::Current().Assets().LoadAsync<SkillConfigObject>(SkillAddress(skillId));
  // Both tests have to follow the load, since things can change while it is awaited. If two
  // statuses load the same skill at once, the first to finish attaches it and the second finds it
  // there.
  if (!carrier->IsDisposed() && !carrier->GetSkill(skillId)) carrier->AttachSkill(skillId, std::move(config));
}

}  // namespace

// Parsed as the skill or status comes, and not in the frame of its first blow.
void EffectDamageComponent::Awake() { m_expression = ExpressionHelper::Prepare(m_formula); }

std::optional<int32_t> EffectDamageComponent::GetDamageValue() const {
  return Amount(ParsedOnce(m_formula, m_expression), kAttackParameter, OwnerEntity(), EPropertyType::Attack, m_last);
}

void EffectDamageComponent::OnTriggerApplyEffect(EffectAssignAction& assignment) {
  if (DamageAction* action = MakeAction(assignment, &CombatEntity::DamageAbility)) action->ApplyDamage();
}

void EffectDamageComponent::SubstituteParams(const StatusParams& params) {
  // Starts from the record's text and not from m_formula, where an earlier call has already
  // replaced the placeholders. The expression must be renewed along with it, because ParsedOnce
  // goes on using the one it finds.
  m_formula = ProcessReplaceKV(m_record.DamageValueFormula, params);
  m_expression = ExpressionHelper::Prepare(m_formula);
}

void EffectCureComponent::Awake() { m_expression = ExpressionHelper::Prepare(m_formula); }

std::optional<int32_t> EffectCureComponent::GetCureValue() const {
  // The amount depends on the maximum hit points of the owner, not on those of the target.
  return Amount(ParsedOnce(m_formula, m_expression), kHpMaxParameter, OwnerEntity(), EPropertyType::HpMax, m_last);
}

void EffectCureComponent::OnTriggerApplyEffect(EffectAssignAction& assignment) {
  if (CureAction* action = MakeAction(assignment, &CombatEntity::CureAbility)) action->ApplyCure();
}

void EffectCureComponent::SubstituteParams(const StatusParams& params) {
  // Substitutes into the record's text again, so repeated calls do not build on each other.
  m_formula = ProcessReplaceKV(m_record.CureValueFormula, params);
  m_expression = ExpressionHelper::Prepare(m_formula);
}

void EffectAddStatusComponent::OnTriggerApplyEffect(EffectAssignAction& assignment) {
  AddStatusAction* action = MakeAction(assignment, &CombatEntity::AddStatusAbility);
  if (!action) return;
  // MakeAction does not fill this in, so it has to be set before the action runs.
  action->SourceAbility = assignment.SourceAbility;
  action->ApplyAddStatus();
}

void EffectAddSkillAbilityComponent::Awake() {
  const std::optional<int32_t> skillId = ParseNumber<int32_t>(m_record.SkillConfigId);
  // An id that is not a number leaves m_skillId at 0 and loads nothing.
  if (!skillId) return;
  m_skillId = *skillId;
  // Awake does not wait for the load, so the skill may be attached only after it has returned.
  LearnOnce(Carrier(), m_skillId);
}

void EffectAddSkillAbilityComponent::OnTriggerApplyEffect(EffectAssignAction&) {
  framework::KLog::Debug("EffectAddSkillAbilityComponent OnTriggerApplyEffect SkillId:{0}", m_skillId);
  if (IFighter* carrier = FighterOf(Carrier())) carrier->PushSkill(m_skillId);
}

float EffectDamageReduceWithTargetCountComponent::GetDamagePercent(int32_t targetCounter) const {
  // With a reduction of 0.2 and a minimum of 0.5, a count of 0 leaves 1, a count of 2 leaves 0.6,
  // and a count of 4 would leave 0.2 but is held at 0.5.
  return std::max(m_minPercent, 1.f - m_reducePercent * static_cast<float>(targetCounter));
}

}  // namespace emberwick::combat
