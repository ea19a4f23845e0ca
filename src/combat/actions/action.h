// Actions are the short-lived entities through which the rules change a battle; action abilities make them.
#pragma once

#include "combat/entity/combat_entity_base.h"
#include "combat/records/trigger_types.h"

namespace emberwick::combat {

class AddStatusAction;
class AttackAction;
class AttackBlockAction;
class CureAction;
class DamageAction;
class EffectAssignAction;
class SpellAction;

// A child of its creator, so it is destroyed when its creator dies at one of its action points.
class ActionExecution : public CombatEntityBase {
 public:
  virtual void FinishAction() { Destroy(this); }
  // Passes one point on the creator, then another on the target, for those of the two that are still there.
  void TriggerActionPoints(ActionPointType onCreator, ActionPointType onTarget);

  Handle<CombatEntityBase> ActionAbility;
  Handle<EffectAssignAction> SourceAssignAction;  // The assignment that led here, if any.
  Handle<CombatEntity> Creator;
  Handle<CombatEntity> Target;
};

class ActionAbilityBase : public CombatEntityBase {
 public:
  CombatEntity* OwnerEntity() const;

  bool Enable = true;

 protected:
  void Adopt(ActionExecution& action);
};

template <class Action>
class ActionAbility : public ActionAbilityBase {
 public:
  // A new action for the caller to fill in and run; null while the ability is disabled.
  Action* TryMakeAction() {
    if (!Enable || IsDisposed()) return nullptr;
    Action* action = Parent()->template AddChild<Action>();
    Adopt(*action);
    return action;
  }
};

using EffectAssignAbility = ActionAbility<EffectAssignAction>;
using DamageActionAbility = ActionAbility<DamageAction>;
using CureActionAbility = ActionAbility<CureAction>;
using AddStatusActionAbility = ActionAbility<AddStatusAction>;
using SpellActionAbility = ActionAbility<SpellAction>;
using AttackActionAbility = ActionAbility<AttackAction>;

}  // namespace emberwick::combat
