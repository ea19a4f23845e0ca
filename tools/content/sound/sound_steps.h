// The content step for sounds.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

// Synthesises every .sound recipe with the .instruments files, and checks and copies every .mixer.
void CompileSounds(ContentBuild& build);

}  // namespace emberwick::content
