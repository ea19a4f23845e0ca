/*
 * Runs the listeners of an action's two sides and ties a new action to its maker.
 */
#include "combat/actions/action.h"

#include "combat/entity/combat_entity.h"

namespace emberwick::combat {

void ActionExecution::TriggerActionPoints(ActionPointType onCreator, ActionPointType onTarget) {
  if (Creator) Creator->TriggerActionPoint(onCreator, *this);
  // Tested only now, since the creator's listeners may have removed the target.
  if (Target) Target->TriggerActionPoint(onTarget, *this);
}

CombatEntity* ActionAbilityBase::OwnerEntity() const { return GetParent<CombatEntity>(); }

void ActionAbilityBase::Adopt(ActionExecution& action) {
  action.ActionAbility = this;
  action.Creator = OwnerEntity();
}

}  // namespace emberwick::combat
