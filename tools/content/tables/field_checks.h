// Holds rows to the annotations of their schema.
#pragma once

#include <string>
#include <vector>

#include "content/tables/table_rows.h"

namespace emberwick::content {

// A text key, sprite or asset that a row names. Only the rest of the content can tell whether it exists.
struct NamedThing {
  config::NameKind kind = config::NameKind::Nothing;
  std::string name;  // "atlas/sprite" for a sprite.
  Finding place;     // Its text ends where the reason would begin.
};

// Checks limits, references and gapless keys, and returns what the rows name outside the tables.
std::vector<NamedThing> CheckFields(const std::vector<TableRows>& tables, std::vector<Finding>& problems);

}  // namespace emberwick::content
