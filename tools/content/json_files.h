// Scene, wave and chapter files are shipped as the JSON text that they are written in.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

void CopyJsonFiles(ContentBuild& build);
// CSV tables that the game reads itself, such as the publisher SDK's own texts, shipped as they are and found by stem.
void CopyCsvFiles(ContentBuild& build);

}  // namespace emberwick::content
