// The value of one field of a row: parsed from its text, then written in the table encoding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/schema.h"
#include "content/tables/table_data_writer.h"

namespace emberwick::content {

// The field's type says which member counts.
struct FieldValue {
  int64_t integer = 0;
  double number = 0;  // Set for integers too.
  std::string text;
  std::vector<FieldValue> parts;  // The elements of a list or map, the fields of a record.
};

// Semicolons part the elements of a list, commas the parts of one element (and plain elements too). An empty text is
// zero, false or empty, and a record's missing parts take their defaults. Throws ValueError.
FieldValue ParseFieldValue(const config::TypeSchema& type, std::string_view text);

void WriteFieldValue(TableDataWriter& writer, const config::TypeSchema& type, const FieldValue& value);

}  // namespace emberwick::content
