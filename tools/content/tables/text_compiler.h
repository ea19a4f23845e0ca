// Gathers the .text files into "LocalizationConfig", the CSV that the game looks its texts up in.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/content_build.h"
#include "content/tables/finding.h"

namespace emberwick::content {

struct CompiledTexts {
  std::string csv;
  std::set<std::string> keys;
  std::vector<Finding> problems;
};

// Each line is: key "English" "simplified Chinese" "traditional Chinese", and optionally ja="..." and ko="...".
CompiledTexts CompileTexts(const std::vector<Source>& sources);

}  // namespace emberwick::content
