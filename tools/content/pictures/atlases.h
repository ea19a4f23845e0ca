// The step that makes an atlas of each folder of content/pictures.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

// An atlas is drawn again only when one of its sources has changed.
void CompileAtlases(ContentBuild& build);
// For check steps. `reference` is "atlas/sprite".
bool HasSprite(std::string_view reference);

}  // namespace emberwick::content
