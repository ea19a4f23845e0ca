// Holds each chapter's map file against the tables.
#pragma once

#include <string>
#include <vector>

#include "config/chapter_layout.h"
#include "config/generated/tables.h"
#include "content/content_build.h"

namespace emberwick::content {

// Whatever would leave a level out of reach, or its monsters without hit points.
std::vector<std::string> FindChapterMapProblems(const config::Tables& tables, int chapterId,
                                                const config::ChapterLayout& layout);

void CheckChapterMaps(ContentBuild& build);

}  // namespace emberwick::content
