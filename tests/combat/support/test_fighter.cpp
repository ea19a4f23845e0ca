/*
 * Implements a fighter whose attributes live in a map and whose blows land through its entity's
 * events. After a fighter's own entity has caused damage, the handler here takes that damage from
 * the victim's hit points, and SetHp then announces the change and removes the dead.
 */
#include "combat/support/test_fighter.h"

#include "combat/actions/damage_action.h"

namespace emberwick::combat {

void TestFighter::OnCreated() {
  entity = framework::Entity::Create<CombatEntity>();
  entity->SetOwner(*this);
  entity->ListenActionPoint(ActionPointType::PostCauseDamage, {this, &TestFighter::OnCauseDamage});
}

void TestFighter::OnCauseDamage(CombatEntityBase& action) {
  const auto& blow = dynamic_cast<DamageAction&>(action);
  // The cast relies on every fighter in these tests being a TestFighter. A victim that is gone,
  // invincible or hit for 0 is left alone, without a health event.
  auto* victim = static_cast<TestFighter*>(FighterOf(blow.Target.Get()));
  if (victim && victim->IsUnderAttack() && blow.DamageValue != 0) victim->SetHp(victim->Hp() - blow.DamageValue);
}

void TestFighter::MoveTo(Vec3 position) {
  GetNode()->SetPosition(position);
  entity->SetPosition(position);
}

std::string TestFighter::GetExecutionAddress(int32_t skillId) const {
  return usesHeroTable ? IFighter::GetExecutionAddress(skillId) : ExecutionAddress(skillId);
}

std::optional<int64_t> TestFighter::GetAttributeValue(EPropertyType property) const {
  if (!bases.contains(property)) return std::nullopt;
  int64_t value = bases.at(property);
  int64_t share = kBasisPoints;
  for (const auto& modifier : m_modifiers) {
    // Final additions join the base and the rest join the share. A base of 100 with three
    // modifiers of 1000 gives 100 * 13000 / 10000 = 130, rounded toward zero.
    if (modifier->property == property) (modifier->type == ModifierType::FinalAdd ? value : share) += modifier->value;
  }
  return value * share / kBasisPoints;
}

void TestFighter::SetHp(int64_t hp) {
  bases[EPropertyType::Hp] = hp;
  // Published before the death check, so listeners run while the fighter exists, and one that
  // heals it above 0 here saves it.
  entity->Publish(HealthUpdateEvent{});
  if (IsDead()) GetNode()->Destroy();
}

std::shared_ptr<ModifierAttribute> TestFighter::AddModifier(EPropertyType property, ModifierType type, double value) {
  const auto& modifier = m_modifiers.emplace_back(std::make_shared<Modifier>());
  modifier->property = property;
  modifier->type = type;
  modifier->value = ToInt<int64_t>(value);
  return modifier;
}

void TestFighter::RemoveModifier(EPropertyType, ModifierType, const std::shared_ptr<ModifierAttribute>& modifier) {
  // Matches by pointer, so the caller must hand back what AddModifier returned.
  std::erase(m_modifiers, modifier);
}

}  // namespace emberwick::combat
