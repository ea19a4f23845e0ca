// The content compiler's steps, in order.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

// Compiles every source, then, if all compiled, checks the result as the game will load it. Mistakes are left in
// `build`. Makes a world of its own, so none may exist.
void BuildContent(ContentBuild& build);

}  // namespace emberwick::content
