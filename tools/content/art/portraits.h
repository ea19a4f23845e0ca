// Sprites that are painted from models.
#pragma once

#include "content/content_build.h"
#include "content/pictures/picture.h"

namespace emberwick::content {

// Reads a .portraits file. Templates and rigs must have been compiled. Throws ContentError.
PictureSource ReadPortraits(const ContentBuild& build, const Source& source);

}  // namespace emberwick::content
