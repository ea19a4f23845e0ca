// The table schema as data, for the content compiler. docs/tables.md explains the annotations.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace emberwick::config {

// Vectors and the entries of a map count as records here, since they are encoded alike.
enum class ValueKind { Bool, Byte, Short, Int, Long, Float, Double, String, Enum, Record, List, Map };

// What a field's values name outside the tables.
enum class NameKind { Nothing, Text, Sprite, Template, Sound, Asset };

struct FieldSchema;

struct EnumValue {
  std::string_view name;
  int value = 0;
};

struct TypeSchema {
  std::string_view name;
  ValueKind kind = ValueKind::Int;
  const TypeSchema* element = nullptr;       // Of a list or map.
  std::span<const FieldSchema> fields = {};  // Of a record.
  std::span<const EnumValue> values = {};    // Of an enum.
};

struct FieldSchema {
  std::string_view name;
  const TypeSchema* type = nullptr;
  std::string_view defaultText = {};
  std::string_view ref = {};  // The table whose rows the values name.
  NameKind names = NameKind::Nothing;
  std::string_view namesArgument = {};  // A sprite's atlas or "@Field"; an asset's pattern, such as "Skill_{0}".
  std::optional<int> min = {};
  std::optional<int> max = {};
  bool positive = false;
  size_t count = 0;  // The fewest elements of a list.
  size_t width = 0;  // The fewest elements of each inner list.
};

struct TableSchema {
  std::string_view name;
  std::string_view address;
  std::span<const FieldSchema> fields;  // The first is the key.
  std::optional<int> gaplessFrom;
};

// In load order.
std::span<const TableSchema> TableSchemas();

}  // namespace emberwick::config
