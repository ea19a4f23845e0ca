// How the combat enumerations are spelt in skill files.
#pragma once

#include "combat/records/ability_records.h"
#include "combat/records/execution_records.h"
#include "engine/base/values.h"

namespace emberwick::combat {

EnumNames<ActionPointType> NamesOf(ActionPointType);
EnumNames<BezierPointType> NamesOf(BezierPointType);
EnumNames<CollisionMoveType> NamesOf(CollisionMoveType);
EnumNames<ConditionEventType> NamesOf(ConditionEventType);
EnumNames<DamageType> NamesOf(DamageType);
EnumNames<EAttachPointType> NamesOf(EAttachPointType);
// Only the properties that take modifiers.
EnumNames<EPropertyType> NamesOf(EPropertyType);
EnumNames<ModifyType> NamesOf(ModifyType);
EnumNames<SkillAffectTargetType> NamesOf(SkillAffectTargetType);
EnumNames<StatusType> NamesOf(StatusType);

}  // namespace emberwick::combat
