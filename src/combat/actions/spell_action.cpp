/*
 * Runs one cast: sets up the execution, passes PreSpell, starts the cooldown and the execution,
 * then waits in Update until the execution is gone and passes PostSpell.
 */
#include "combat/actions/spell_action.h"

#include "combat/abilities/skill_ability.h"
#include "combat/entity/combat_entity.h"
#include "combat/execution/skill_execution.h"
#include "framework/core/entity/update_component.h"

namespace emberwick::combat {

void SpellAction::SpellSkill(bool actionOccupy) {
  if (!SkillAbility || !SkillAbility->ExecutionObject()) return FinishAction();

  combat::SkillExecution* execution = SkillAbility->CreateExecution();
  SkillExecution = execution;
  execution->SetName(SkillAbility->Name());
  execution->SkillTargets = SkillTargets;
  execution->ActionOccupy = actionOccupy;
  execution->InputTarget = InputTarget;
  execution->InputPoint = InputPoint;
  execution->InputDirection = InputDirection;

  Creator->TriggerActionPoint(ActionPointType::PreSpell, *this);
  // PreSpell listeners may have removed the ability or the execution, so both handles are tested
  // again.
  if (SkillAbility) SkillAbility->SetCooldown();
  if (SkillExecution) execution->BeginExecute();
  // Added last, because Update takes an empty SkillExecution as the end of the cast.
  if (!IsDisposed()) AddComponent<framework::UpdateComponent>();
}

void SpellAction::Update() {
  if (SkillExecution) return;
  Creator->TriggerActionPoint(ActionPointType::PostSpell, *this);
  FinishAction();
}

}  // namespace emberwick::combat
