// Scene, wave and chapter files are shipped as the JSON text that they are written in.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

void CopyJsonFiles(ContentBuild& build);

}  // namespace emberwick::content
