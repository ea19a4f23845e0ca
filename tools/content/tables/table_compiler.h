// Turns .rows files into the table files that the game loads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/content_build.h"
#include "content/tables/field_checks.h"
#include "content/tables/finding.h"

namespace emberwick::content {

struct CompiledTables {
  std::map<std::string, std::string, std::less<>> files;  // By address. A table without a source is empty.
  std::vector<NamedThing> named;
  std::vector<Finding> problems;
};

CompiledTables CompileTables(const std::vector<Source>& sources);

}  // namespace emberwick::content
