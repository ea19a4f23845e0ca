// Compiles content/skills into skill, status and execution assets, and checks that they can be played.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

void CompileSkills(ContentBuild& build);

// Formulas, conditions and references within the skill files.
void CheckSkills(ContentBuild& build);

// What the hero-skill, buff and monster rows expect of the assets that they name.
void CheckSkillRows(ContentBuild& build);

}  // namespace emberwick::content
