/*
 * Turns a request to cast into a spell action: it checks that the caster is free, fills in the
 * target, targets or point, turns the caster where needed, and starts the action. The action is
 * remembered until its PostSpell point, which this component listens for from waking.
 */
#include "combat/abilities/spell_component.h"

#include "combat/abilities/skill_ability.h"
#include "combat/actions/spell_action.h"
#include "combat/entity/combat_entity.h"
#include "engine/scene/world.h"

namespace emberwick::combat {

void SpellComponent::Awake() {
  Caster().ListenActionPoint(ActionPointType::PostSpell, {this, &SpellComponent::OnPostSpell});
}

void SpellComponent::Spell(SkillAbility& skill, CombatEntity& target) {
  combat::SpellAction* action = TryMakeAction(skill);
  if (!action) return;
  action->InputTarget = &target;
  // Aiming comes before Cast, which takes the action's direction from the caster's rotation.
  AimAt(*action, target.Position());
  Cast(*action);
}

void SpellComponent::SpellWithTargets(SkillAbility& skill, const std::vector<CombatEntity*>& targets) {
  combat::SpellAction* action = TryMakeAction(skill);
  if (!action) return;
  action->SkillTargets.assign(targets.begin(), targets.end());
  Cast(*action);
}

void SpellComponent::SpellWithPoint(SkillAbility& skill, Vec3 point) {
  combat::SpellAction* action = TryMakeAction(skill);
  if (!action) return;
  AimAt(*action, point);
  Cast(*action);
}

GameTask<> SpellComponent::LoadExecutionObjects() {
  for (const int32_t skillId : Caster().IdSkills().Keys()) {
    const IFighter* owner = Caster().Owner();
    // Looked up again on each pass, since the skill may have been taken off during an earlier
    // load.
    const SkillAbility* skill = Caster().GetSkill(skillId);
    if (!owner || !skill || skill->SkillConfig().SkillSpellType == SkillSpellType::Passive) continue;
    const std::string address = owner->GetExecutionAddress(skillId);
    auto asset = co_await engine::World::Current().Assets().LoadAsync<ExecutionObject>(address);
    // The stored pointer shares ownership, which keeps the asset loaded.
    if (asset) m_executionObjects[skillId] = std::move(asset);
  }
}

CombatEntity& SpellComponent::Caster() const { return *GetEntity<CombatEntity>(); }

combat::SpellAction* SpellComponent::TryMakeAction(SkillAbility& skill) {
  // These checks come before the action is made, so a cast they refuse leaves nothing to clean up.
  if (IsDisposed() || Caster().SpellingExecution || !skill.ExecutionObject()) return nullptr;
  combat::SpellAction* action = Caster().SpellAbility->TryMakeAction();
  if (action) action->SkillAbility = &skill;
  return action;
}

void SpellComponent::AimAt(combat::SpellAction& action, Vec3 point) {
  action.InputPoint = point;
  Caster().SetRotation(LookRotation(point - Caster().Position()));
}

void SpellComponent::Cast(combat::SpellAction& action) {
  action.InputDirection = ToEuler(Caster().Rotation()).y;
  // Recorded before the spell starts, so that code running inside SpellSkill already finds it
  // through SpellAction().
  m_spellAction = &action;
  action.SpellSkill();
}

void SpellComponent::OnPostSpell(CombatEntityBase& action) {
  // PostSpell comes a frame after the execution has ended, and the next cast may have begun in between.
  if (m_spellAction.Peek() == &action) m_spellAction.Reset();
}

}  // namespace emberwick::combat
