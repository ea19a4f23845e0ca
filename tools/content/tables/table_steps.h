// The content compiler's steps for table rows and texts.
#pragma once

#include "content/content_build.h"

namespace emberwick::content {

void CompileTableFiles(ContentBuild& build);
void CompileTextFiles(ContentBuild& build);
// Every text key, sprite, template and other asset that a row names must exist.
void CheckNamesInTables(ContentBuild& build);
// The screens make further names from a hero's model and head.
void CheckHeroArt(ContentBuild& build);

}  // namespace emberwick::content
