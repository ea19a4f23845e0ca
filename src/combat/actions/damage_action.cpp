/*
 * Computes one hit and announces it. ApplyDamage picks a formula by DamageSource, scales the
 * result by the item's collision count where the effect asks for it, then passes the Pre points
 * and, if both sides are still there, the Post points. The value is settled before the first
 * point, so listeners can read DamageValue, IsCritical and IsMiss. A formula without a base value
 * ends the action with no points passed.
 */
#include "combat/actions/damage_action.h"

#include <algorithm>
#include <optional>

#include "combat/effects/ability_effect.h"
#include "combat/effects/applied_effects.h"
#include "combat/entity/combat_entity.h"
#include "combat/formula/damage_formula.h"
#include "combat/items/ability_item.h"
#include "engine/base/type_name.h"
#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"

namespace emberwick::combat {
namespace {

using framework::KLog;
using framework::RandomHelper;

constexpr float kAttackCriticalFactor = 1.5f;

int32_t IntAttribute(const Handle<CombatEntity>& entity, EPropertyType property) {
  return static_cast<int32_t>(entity->Attribute(property));
}

// The effect's record is asked for once a hit: it lies behind two handles.
std::optional<int32_t> BaseDamageOf(const DamageAction& action, const DamageEffect* effect) {
  // A record implies a live assignment and effect, so this test also guards the two handles that
  // the next line goes through.
  if (!effect) return std::nullopt;
  return action.SourceAssignAction->AbilityEffect->GetComponent<EffectDamageComponent>()->GetDamageValue();
}

}  // namespace

void DamageAction::ApplyDamage() {
  if (FighterOf(Creator.Get()) && FighterOf(Target.Get()) && ComputeDamage()) {
    TriggerActionPoints(ActionPointType::PreCauseDamage, ActionPointType::PreReceiveDamage);
    // An effect that fired just now may have killed either side, and then the blow never lands.
    if (Creator && Target) TriggerActionPoints(ActionPointType::PostCauseDamage, ActionPointType::PostReceiveDamage);
    // Looked up again, because the listeners of the Post points may have removed the target.
    const IFighter* victim = FighterOf(Target.Get());
    if (victim && victim->IsDead()) Target->Publish(EntityDeadEvent{Target.Get()});
  }
  FinishAction();
}

bool DamageAction::ComputeDamage() {
  if (DamageSource == DamageSource::Attack) {
    ComputeAttackDamage();
  } else if (!(DamageSource == DamageSource::Skill ? ComputeSkillDamage() : ComputeBuffDamage())) {
    return false;
  }
  ReduceByTargetCount();
  return true;
}

bool DamageAction::ComputeSkillDamage() {
  const combat::DamageEffect* record = DamageEffect();
  const std::optional<int32_t> base = BaseDamageOf(*this, record);
  if (!base) return false;
  IsMiss = RollMiss();
  // A miss still counts as computed: DamageValue stays 0, and the action points pass so that
  // listeners can see IsMiss.
  if (IsMiss) return true;

  const combat::DamageEffect& effect = *record;
  // Critical 3000 against MissCritical 500 leaves 2500, and rolls below 2500 are critical. A
  // difference of 0 or less never is.
  const int64_t chance = Creator->Attribute(EPropertyType::Critical) - Target->Attribute(EPropertyType::MissCritical);
  IsCritical = effect.CanCrit && RandomHelper::RandomNumber(0, kBasisPoints) < chance;
  const DamageInputs inputs{
      .base = *base,
      .ratio = effect.DamageRatio,
      .skillCoefficient = Creator->Owner()->GetSkillCoefficient(),
      .criticalDamage = IntAttribute(Creator, EPropertyType::CriticalDamage),
      .directDamage = IntAttribute(Creator, EPropertyType::DirectDamage),
      .defence = IntAttribute(Target, EPropertyType::Defence),
  };
  DamageValue = IsCritical ? CriticalDamage(inputs) : NormalDamage(inputs);
  return true;
}

// Takes no miss roll and subtracts no defence: the effect's own value is the damage.
bool DamageAction::ComputeBuffDamage() {
  const combat::DamageEffect* record = DamageEffect();
  const std::optional<int32_t> base = BaseDamageOf(*this, record);
  if (!base) return false;
  IsCritical = record->CanCrit && RollPercentCritical();
  DamageValue = *base;
  return true;
}

void DamageAction::ComputeAttackDamage() {
  IsCritical = RollPercentCritical();
  // Attack 120 against Defence 80 gives 40, and 60 on a critical. The floor of 1 comes before the
  // critical factor, so a strong defence never brings the value to 0 or below it.
  DamageValue =
      std::max<int64_t>(Creator->Attribute(EPropertyType::Attack) - Target->Attribute(EPropertyType::Defence), 1);
  if (IsCritical) DamageValue = ScaleDamage(DamageValue, kAttackCriticalFactor);
}

bool DamageAction::RollMiss() const {
  const IFighter& attacker = *Creator->Owner();
  const IFighter& victim = *Target->Owner();
  const std::optional<int64_t> hit = attacker.GetAttributeValue(EPropertyType::Hit);
  const std::optional<int64_t> miss = victim.GetAttributeValue(EPropertyType::Miss);
  // If either attribute is missing, the hit cannot be rolled for and lands.
  if (!hit || !miss) {
    KLog::Error("可能缺少属性哦！  CreateTor:" + ShortTypeName(typeid(attacker)) +
                "Target:" + ShortTypeName(typeid(victim)));
    return false;
  }
  const int64_t chance = *hit - *miss;
  // The bound itself still hits: Hit 9000 less Miss 1500 gives 7500, so a roll of 7500 lands and
  // 7501 misses.
  if (RandomHelper::RandomNumber(0, kBasisPoints) <= chance) return false;
  KLog::Debug("闪避了！！！！！！！！！！！！！！！！！！！！casterhit:{0} >> {1}:{2}", *hit, *miss, chance);
  return true;
}

bool DamageAction::RollPercentCritical() const {
  // Dividing by 100 means that a Critical of 5 is met by raw rates below 500. The target's
  // MissCritical plays no part here.
  const float roll = static_cast<float>(RandomHelper::RandomRate()) / 100.f;
  return roll < static_cast<float>(Creator->Attribute(EPropertyType::Critical));
}

void DamageAction::ReduceByTargetCount() {
  const EffectAssignAction* assignment = SourceAssignAction.Get();
  // Damage that no item carried, or whose effect is gone, keeps its full value.
  if (!assignment || !assignment->AbilityEffect || !assignment->AbilityItem) return;
  const auto* reduction = assignment->AbilityEffect->GetComponent<EffectDamageReduceWithTargetCountComponent>();
  if (!reduction) return;
  // The result is used as a factor: 0.5 turns 100 into 50.
  DamageValue = ScaleDamage(DamageValue, reduction->GetDamagePercent(assignment->AbilityItem->CollisionCount()));
}

}  // namespace emberwick::combat
