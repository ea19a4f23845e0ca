// Behaviour trees (.tree) are shipped as text, once they have been built with the game's tasks.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

void CompileBehaviourTrees(ContentBuild& build);

}  // namespace emberwick::content
