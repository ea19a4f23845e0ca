// Whose items touch whom.
#pragma once

#include "combat/owner/fighter.h"
#include "combat/records/ability_records.h"

namespace emberwick::combat {

// The caster may be null.
bool CanTouch(const IFighter* caster, SkillAffectTargetType affects, const IFighter& target);

}  // namespace emberwick::combat
