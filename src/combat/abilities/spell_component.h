// How a combat entity casts its skills.
#pragma once

#include <memory>
#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/execution_records.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"

namespace emberwick::combat {

class SkillAbility;
class SpellAction;

// A cast is dropped, with no cooldown, while another execution runs, while the spell ability is disabled, and when the
// skill has no execution asset yet. Whether the skill is cooling down is the caller's business.
class SpellComponent : public Component {
 public:
  // Turns the caster to the target.
  void Spell(SkillAbility& skill, CombatEntity& target);
  void SpellWithTarget(SkillAbility& skill, CombatEntity& target) { Spell(skill, target); }
  // The caster keeps its facing.
  void SpellWithTargets(SkillAbility& skill, const std::vector<CombatEntity*>& targets);
  // Turns the caster to the point.
  void SpellWithPoint(SkillAbility& skill, Vec3 point);

  // The cast in progress, until its PostSpell listeners have run; else null.
  combat::SpellAction* SpellAction() const { return m_spellAction.Get(); }

  // Warms the cache with the execution assets of the skills that are attached now.
  GameTask<> LoadExecutionObjects();

 protected:
  void Awake() override;

 private:
  CombatEntity& Caster() const;
  combat::SpellAction* TryMakeAction(SkillAbility& skill);
  void AimAt(combat::SpellAction& action, Vec3 point);
  void Cast(combat::SpellAction& action);
  void OnPostSpell(CombatEntityBase& action);

  Handle<combat::SpellAction> m_spellAction;
  OrderedMap<int32_t, std::shared_ptr<const ExecutionObject>> m_executionObjects;
};

}  // namespace emberwick::combat
