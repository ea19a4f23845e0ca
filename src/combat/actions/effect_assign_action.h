// Applies one effect of an ability to one target.
#pragma once

#include "combat/actions/action.h"
#include "combat/records/effect_records.h"
#include "engine/base/arena.h"

namespace emberwick::combat {

class AbilityEffect;
class AbilityEntity;
class AbilityItem;

class EffectAssignAction final : public ActionExecution, public InArena {
 public:
  // Rolls the effect's probability, tests its cooldown and applies it. The action is finished either way.
  void AssignEffect();
  // Null once the effect is gone.
  const Effect* EffectConfig() const;

  Handle<AbilityEntity> SourceAbility;
  Handle<combat::AbilityEffect> AbilityEffect;
  Handle<combat::AbilityItem> AbilityItem;  // The item that carried the effect, if any.
  // A combat entity, or a damage action, which stands for its target. Anything else means no target.
  Handle<CombatEntityBase> AssignTarget;

 private:
  void ResolveTarget();
};

// The record of the effect behind an action, when it is a T.
template <class T>
const T* SourceEffectOf(const ActionExecution& action) {
  const Effect* effect = action.SourceAssignAction ? action.SourceAssignAction->EffectConfig() : nullptr;
  return effect ? effect->As<T>() : nullptr;
}

}  // namespace emberwick::combat
