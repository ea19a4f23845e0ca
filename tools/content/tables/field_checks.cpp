/*
 * Walks every row of every table alongside its schema, and sorts what it finds into two lists.
 * Broken limits, references and key sequences become problems at once, while names of things
 * outside the tables are gathered for the caller to look up. A checker is made for each row and
 * goes from fields through lists and records down to single values.
 */
#include "content/tables/field_checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/text.h"

namespace emberwick::content {
namespace {

using config::FieldSchema;
using config::NameKind;
using config::TypeSchema;
using config::ValueKind;

struct RowChecker {
  void CheckRow() {
    const auto fields = table.schema->fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      fieldName = fields[i].name;
      CheckField(fields[i], row.values[i]);
    }

    // The loop left the last field's name here, and a gap is a matter of the key.
    fieldName = fields[0].name;
    const std::optional<int> first = table.schema->gaplessFrom;
    // With keys 1, 2 and 4 and a start of 1, row 4 is reported because 3 is missing. The starting
    // row needs no predecessor.
    if (first && row.Key() != *first && (row.Key() < *first || !table.rows.contains(row.Key() - 1))) {
      Report(fmt::format("the rows must run from {} without gaps", *first));
    }
  }

  void Report(std::string_view reason) { problems.push_back(row.About(fieldName, reason)); }

  void CheckField(const FieldSchema& field, const FieldValue& value) {
    if (value.parts.size() < field.count) Report(fmt::format("needs {} or more elements", field.count));
    if (std::ranges::any_of(value.parts, [&](const FieldValue& part) { return part.parts.size() < field.width; })) {
      Report(fmt::format("each element needs {} or more parts", field.width));
    }
    // Without an argument the field itself holds the atlas and the sprite as two parts, which make
    // one name.
    const bool isAtlasAndSprite = field.names == NameKind::Sprite && field.namesArgument.empty();
    if (!isAtlasAndSprite) {
      CheckValue(field, *field.type, value);
    } else if (value.parts.size() >= 2) {
      Name(NameKind::Sprite, value.parts[0].text + "/" + value.parts[1].text);
    } else if (value.parts.size() > field.count) {
      Report("expected atlas,sprite");
    }
  }

  // A field's annotations hold for each element of a list, and for the first part of an element that has parts.
  void CheckValue(const FieldSchema& field, const TypeSchema& type, const FieldValue& value) {
    if (type.kind == ValueKind::Record) {
      // Each part of a record answers to its own field's annotations, while `fieldName` stays that
      // of the outer field.
      for (size_t i = 0; i < value.parts.size(); ++i) CheckField(type.fields[i], value.parts[i]);
    }
    // Only the field's own type is spread out as a list. An element that is itself a list goes to
    // the other branch, where its first part counts.
    if (&type == field.type && type.element) {
      for (const FieldValue& element : value.parts) CheckValue(field, *type.element, element);
    } else {
      CheckScalar(field, value.parts.empty() ? value : value.parts[0]);
    }
  }

  void CheckScalar(const FieldSchema& field, const FieldValue& value) {
    if (field.positive && value.number <= 0) Report("must be above 0");
    if (field.min && value.number < *field.min) Report(fmt::format("must be at least {}", *field.min));
    if (field.max && value.number > *field.max) Report(fmt::format("must be at most {}", *field.max));
    // Zero or less refers to nothing.
    if (!field.ref.empty() && value.integer > 0) CheckReference(field.ref, static_cast<int>(value.integer));
    if (field.names == NameKind::Nothing || (value.text.empty() && value.integer <= 0)) return;

    const std::string name = value.text.empty() ? std::to_string(value.integer) : value.text;
    if (field.names == NameKind::Sprite) {
      Name(field.names, Atlas(field.namesArgument) + "/" + name);
    } else {
      // A number can be a name too: 12 with the argument "icon_{0}" becomes "icon_12".
      Name(field.names, field.namesArgument.empty() ? name : ReplaceAll(field.namesArgument, "{0}", name));
    }
  }

  void CheckReference(std::string_view tableName, int id) {
    const auto target = std::ranges::find(tables, tableName, [](const TableRows& each) { return each.schema->name; });
    // A table without rows accepts any id.
    if (!target->rows.empty() && !target->rows.contains(id)) Report(fmt::format("{} has no row {}", tableName, id));
  }

  std::string Atlas(std::string_view argument) const {
    // "@" and a field name take the atlas from that field of the same row; otherwise the argument
    // is the atlas.
    if (!argument.starts_with('@')) return std::string(argument);
    const auto fields = table.schema->fields;
    return row.values[std::ranges::find(fields, argument.substr(1), &FieldSchema::name) - fields.begin()].text;
  }

  void Name(NameKind kind, std::string name) { named.push_back({kind, std::move(name), row.About(fieldName, "")}); }

  const std::vector<TableRows>& tables;
  const TableRows& table;
  const TableRow& row;
  std::vector<Finding>& problems;
  std::vector<NamedThing>& named;
  // The field being checked, which `Report` and `Name` put into their findings, so it must be set
  // before either is called.
  std::string_view fieldName = {};
};

}  // namespace

std::vector<NamedThing> CheckFields(const std::vector<TableRows>& tables, std::vector<Finding>& problems) {
  std::vector<NamedThing> named;
  for (const TableRows& table : tables) {
    // The checker only borrows the tables and both lists, and adds to `problems` without clearing
    // it.
    for (const auto& [key, row] : table.rows) RowChecker{tables, table, row, problems, named}.CheckRow();
  }
  return named;
}

}  // namespace emberwick::content
