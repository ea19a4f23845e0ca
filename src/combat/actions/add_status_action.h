// Puts a status on a unit.
#pragma once

#include "combat/actions/effect_assign_action.h"

namespace emberwick::combat {

class StatusAbility;

class AddStatusAction : public ActionExecution {
 public:
  // A status that does not stack and is already there only restarts, and passes no action point.
  void ApplyAddStatus();
  const combat::AddStatusEffect* AddStatusEffect() const { return SourceEffectOf<combat::AddStatusEffect>(*this); }

  Handle<AbilityEntity> SourceAbility;
  Handle<StatusAbility> Status;  // The instance that was made.

 private:
  void AddStatus(const combat::AddStatusEffect& effect);
};

}  // namespace emberwick::combat
