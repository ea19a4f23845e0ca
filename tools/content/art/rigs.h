// The steps for .rig files.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

void CopyRigs(ContentBuild& build);
void CheckRigs(ContentBuild& build);

}  // namespace emberwick::content
