/*
 * Runs a skill's item from its launch at a target to its last hit. Contacts from outside and the
 * arrival of a homing flight both go through Touch, which filters the unit and hands it to
 * OnCollision. That assigns the skill's effects or starts a follow-up execution, counts the hit
 * and destroys the item once it is spent. Skill and target are held by handles, which are checked
 * before use because either can go first.
 */
#include "combat/items/ability_item.h"

#include "combat/abilities/skill_ability.h"
#include "combat/effects/ability_effect_component.h"
#include "combat/entity/combat_entity.h"
#include "combat/items/move_with_tween_component.h"
#include "combat/items/target_filter.h"
#include "engine/base/console.h"
#include "framework/core/entity/update_component.h"
#include "framework/core/log/klog.h"

namespace emberwick::combat {

AbilityItem::AbilityItem(SkillAbility* skill, std::shared_ptr<const ExecuteClipData> clip)
    : m_skill(skill), m_clip(std::move(clip)) {}

bool AbilityItem::HasCollider() const {
  const CollisionShape shape = CollisionExecuteData().Shape;
  return shape == CollisionShape::Sphere || shape == CollisionShape::Box;
}

void AbilityItem::HomeIn(CombatEntity& target) {
  m_targetEntity = &target;
  // Kept apart from the handle, which empties when the target goes: the flag still bars the item
  // from hitting anyone else.
  m_isAimed = true;
  AddComponent<MoveWithTweenComponent>()
      ->DoMoveToWithSpeed(target, CollisionExecuteData().Speed)
      .OnReachTarget({this, &AbilityItem::OnReachTarget});
  AddComponent<framework::UpdateComponent>();
}

void AbilityItem::Update() {
  const IFighter* target = FighterOf(m_targetEntity.Get());
  if (!target || target->IsDead()) DestroyItem();
}

void AbilityItem::OnReachTarget() {
  // A fast item can get here between two physics steps.
  const IFighter* target = FighterOf(m_targetEntity.Get());
  // An item with neither sphere nor box arrives without hitting. The destruction below also covers
  // that case and a touch that was refused.
  if (target && HasCollider()) Touch(*target);
  DestroyItem();
}

void AbilityItem::Touch(const IFighter& unit) {
  if (IsDisposed() || !m_skill) return;
  if (CanTouch(FighterOf(m_skill->OwnerEntity()), m_skill->SkillAffectTargetType(), unit)) {
    OnCollision(*unit.GetCombatEntity());
  }
}

void AbilityItem::OnCollision(CombatEntity& other) {
  if (IsDisposed()) return console::Error("OnCollision Fail");
  if (other.IsDisposed() || (m_isAimed && m_targetEntity != &other)) return;
  if (!m_skill) return console::Error("OnCollision Fail2");

  const ActionEventData& event = CollisionExecuteData().ActionData;
  if (event.ActionEventType == FireEventType::AssignEffect) {
    m_skill->Effects().AssignEffects(&other, event.EffectApply, this);
  } else {
    framework::KLog::Debug("AbilityItem OnTriggerNewExecution");
    // The follow-up is given the item's own position, not the unit that was hit.
    m_skill->StartFollowUp(event.NewExecution, nullptr, Position());
  }
  // Counted after the effects are assigned, so they find a count of 0 during the first hit.
  ++m_collisionCount;
  if (IsSpent()) DestroyItem();
}

bool AbilityItem::IsSpent() const {
  const combat::CollisionExecuteData& data = CollisionExecuteData();
  // An item that starts follow-up executions has no hit limit.
  const bool isLimited = data.ActionData.ActionEventType == FireEventType::AssignEffect && data.MaxCollisionLayer > 0;
  // With a limit of 3, the first two hits leave the item alive and the third ends it. A limit of 0
  // or less means none, but an aimed item is spent by one hit regardless.
  return m_isAimed || (isLimited && m_collisionCount >= data.MaxCollisionLayer);
}

}  // namespace emberwick::combat
