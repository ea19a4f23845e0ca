// The steps for .node files.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

// Works out extension and parameters, so that each compiled template stands alone.
void CompileTemplates(ContentBuild& build);
// Loads each one, which finds unknown components and fields and broken references.
void CheckTemplates(ContentBuild& build);

}  // namespace emberwick::content
