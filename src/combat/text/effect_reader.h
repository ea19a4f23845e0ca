// Reads the effect lines of skills and statuses.
#pragma once

#include <memory>

#include "combat/records/effect_records.h"
#include "engine/base/outline.h"

namespace emberwick::combat {

// Throws ContentError.
std::shared_ptr<const Effect> ReadEffect(const Outline& line, bool isSkillEffect);

}  // namespace emberwick::combat
