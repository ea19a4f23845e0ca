// Reads the three kinds of combat asset from their blocks. The format is described in docs/skills.md.
#pragma once

#include "combat/records/ability_records.h"
#include "combat/records/execution_records.h"
#include "engine/base/outline.h"

namespace emberwick::combat {

// Each takes a block as SplitSkillFile yields it, whose first word is its kind, and throws ContentError.
SkillConfigObject ReadSkill(const Outline& block);
StatusConfigObject ReadStatus(const Outline& block);
ExecutionObject ReadExecution(const Outline& block);

}  // namespace emberwick::combat
