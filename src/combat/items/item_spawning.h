// Turns a collision clip into an item: places it, sets it moving and gives it a proxy in the scene.
#pragma once

#include <memory>

#include "combat/records/execution_records.h"

namespace emberwick::combat {

class AbilityItem;
class SkillExecution;

// Null for a homing item that has no target.
AbilityItem* SpawnCollisionItem(const SkillExecution& execution, std::shared_ptr<const ExecuteClipData> clip);

}  // namespace emberwick::combat
