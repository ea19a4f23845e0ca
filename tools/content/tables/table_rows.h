// Reads the .rows files into rows of parsed values. docs/tables.md describes their syntax.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/schema.h"
#include "content/content_build.h"
#include "content/tables/field_value.h"
#include "content/tables/finding.h"
#include "engine/base/ordered_map.h"

namespace emberwick::content {

struct TableRow {
  int Key() const { return static_cast<int>(values[0].integer); }
  // A finding that names this row's file, line and key, and the field.
  Finding About(std::string_view field, std::string_view text) const;

  std::string path;
  int line = 0;
  std::vector<std::string> texts;  // Each field as written or inherited, for rows that are `like` this one.
  std::vector<FieldValue> values;
};

struct TableRows {
  const config::TableSchema* schema = nullptr;
  OrderedMap<int, TableRow> rows;
};

// "item_base" for TbItemBase.
std::string FileNameOf(const config::TableSchema& table);

// One entry for each table, in load order. A row with a mistake is reported; it is kept if its key is sound.
std::vector<TableRows> ReadTableRows(const std::vector<Source>& sources, std::vector<Finding>& problems);

}  // namespace emberwick::content
