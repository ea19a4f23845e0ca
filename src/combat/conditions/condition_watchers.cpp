/*
 * Watches the hit points, the action points or a timer for the parent entity and calls the stored
 * handler when the condition holds. Awake subscribes and OnDestroy unsubscribes with the same pair
 * of object and method. No watcher remembers that it has notified: a health condition that stays
 * true notifies at each further update.
 */
#include "combat/conditions/condition_watchers.h"

#include "combat/abilities/skill_ability.h"
#include "combat/actions/damage_action.h"
#include "combat/actions/spell_action.h"
#include "combat/entity/combat_entity.h"
#include "engine/base/cast.h"

namespace emberwick::combat {

CombatEntity& ConditionWatcher::Watched() const { return *GetParent<CombatEntity>(); }

void ConditionWatcher::Notify() {
  // Keeps a call that arrives after disposal from reaching the handler.
  if (!IsDisposed()) m_callback();
}

void HealthWatcher::Awake() { Watched().Subscribe<HealthUpdateEvent>({this, &HealthWatcher::OnHealthUpdate}); }

void HealthWatcher::OnDestroy() { Watched().UnSubscribe<HealthUpdateEvent>({this, &HealthWatcher::OnHealthUpdate}); }

void HealthWatcher::OnHealthUpdate(const HealthUpdateEvent&) {
  if (IsMet(Watched().Attribute(EPropertyType::Hp), Watched().Attribute(EPropertyType::HpMax))) Notify();
}

void ActionPointWatcher::Awake() { Watched().ListenActionPoint(m_point, {this, &ActionPointWatcher::OnAction}); }

void ActionPointWatcher::OnDestroy() { Watched().UnListenActionPoint(m_point, {this, &ActionPointWatcher::OnAction}); }

bool ConditionWhenHPPctLower::IsMet(int64_t hp, int64_t hpMax) const {
  // The setting is in basis points: 5000 becomes 50, so 499 of 1000 hit points (49.9) passes and
  // 500 does not. The test of hpMax prevents a division by zero.
  return hpMax > 0 && m_pctCheck > static_cast<float>(hp) / static_cast<float>(hpMax) * 100.f;
}

void ConditionWhenInTimeNoDamage::Awake() {
  ActionPointWatcher::Awake();
  Rearm();
}

void ConditionWhenInTimeNoDamage::OnDestroy() {
  ActionPointWatcher::OnDestroy();
  m_noDamageTimer.Cancel();
}

void ConditionWhenInTimeNoDamage::Rearm() {
  // Runs on Awake and after each damage received, so the time counts from the latest hit. Notify
  // does not rearm, so another notice needs another hit.
  if (!IsDisposed()) m_noDamageTimer.After(m_seconds, {this, &ConditionWhenInTimeNoDamage::Notify});
}

void ConditionTimeInterval::Awake() { m_intervalTimer.Every(m_seconds, {this, &ConditionTimeInterval::Notify}); }

void ConditionWhenHeroDead::OnAction(CombatEntityBase& action) {
  const auto* damage = CastTo<DamageAction>(&action);
  // The blow is not yet taken off here: with 50 hit points, a damage of 50 notifies and 49 does
  // not.
  if (damage && Watched().Attribute(EPropertyType::Hp) <= damage->DamageValue) Notify();
}

void ConditionWhenCastSkill::OnAction(CombatEntityBase& action) {
  const auto* spell = dynamic_cast<SpellAction*>(&action);
  if (!spell || !spell->SkillAbility) return;
  // Skill id 10013 gives 1001.3 and so matches type 1001.
  if (ToInt(static_cast<float>(spell->SkillAbility->SkillConfig().Id) * 0.1f) == m_skillTypeId) Notify();
}

}  // namespace emberwick::combat
