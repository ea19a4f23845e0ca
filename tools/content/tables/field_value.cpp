/*
 * Turns the text of a table cell into a FieldValue and writes that value in the table's encoding,
 * both led by a TypeSchema. ParseFieldValue picks a parser by kind, and the record, list and map
 * parsers call it again for their parts, so the value nests as the schema does. WriteFieldValue
 * then walks schema and value side by side. A FieldValue doesn't store its kind, so it must be
 * written with the type it was parsed with.
 */
#include "content/tables/field_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/values.h"

namespace emberwick::content {
namespace {

using config::TypeSchema;
using config::ValueKind;

// An empty text gives no pieces, not one empty piece. That is how an empty list comes to have no
// elements, and an empty record to take its defaults.
std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = text.empty() ? std::vector<std::string>() : Split(text, separator);
  for (std::string& piece : pieces) piece = std::string(Trim(piece));
  return pieces;
}

template <class Number>
FieldValue ParseAs(const TypeSchema& type, std::string_view text) {
  // Empty text becomes zero here and never reaches ParseNumber, so only text that is present can
  // be malformed.
  const std::optional<Number> number = text.empty() ? Number{} : ParseNumber<Number>(text);
  if (!number || !std::isfinite(*number)) throw ValueError(text, fmt::format("a valid {}", type.name));
  FieldValue value;
  value.number = static_cast<double>(*number);
  // A double holds whole numbers exactly only up to 2^53, so a long such as 9007199254740993 would
  // lose its last digit in number. The writer takes whole numbers from integer for this reason.
  if constexpr (std::is_integral_v<Number>) value.integer = *number;
  return value;
}

FieldValue ParseBool(std::string_view text) {
  FieldValue value;
  value.integer = !text.empty() && ParseValue<bool>(text);
  return value;
}

// A listed name is swapped for its number, and other text goes on unchanged, so a cell may hold
// either the name or the number. Both end in ParseAs, which reports text that is neither.
FieldValue ParseEnum(const TypeSchema& type, std::string_view text) {
  const auto named = std::ranges::find(type.values, text, &config::EnumValue::name);
  return ParseAs<int>(type, named == type.values.end() ? std::string(text) : std::to_string(named->value));
}

FieldValue ParseRecord(const TypeSchema& type, std::string_view text) {
  std::vector<std::string> parts = Pieces(text, ',');
  if (parts.size() > type.fields.size()) {
    throw ValueError(text, fmt::format("one {}, which has {} parts", type.name, type.fields.size()));
  }
  // Parts left off the end become empty strings, and the loop treats these like parts left blank.
  // With three fields, "5" sets the first and parses defaultText for the other two.
  parts.resize(type.fields.size());
  FieldValue value;
  for (size_t i = 0; i < parts.size(); ++i) {
    value.parts.push_back(
        ParseFieldValue(*type.fields[i].type, parts[i].empty() ? type.fields[i].defaultText : parts[i]));
  }
  return value;
}

FieldValue ParseList(const TypeSchema& type, std::string_view text) {
  const TypeSchema& element = *type.element;
  const bool hasParts = element.kind == ValueKind::Record || element.kind == ValueKind::List;
  FieldValue value;
  // Elements with parts of their own need the comma inside them, so only a semicolon can divide
  // them. For plain elements a semicolon anywhere wins: "a,b;c" gives "a,b" and "c", while "a,b"
  // gives "a" and "b".
  for (const std::string& piece : Pieces(text, hasParts || text.find(';') != text.npos ? ';' : ',')) {
    // Without this check a blank number would quietly become 0, and a blank record all defaults. A
    // blank string is a real value, so it may stay.
    if (piece.empty() && element.kind != ValueKind::String) throw ValueError("an element is empty");
    value.parts.push_back(ParseFieldValue(element, piece));
  }
  return value;
}

// A map is a list of records with the key as first field. Keys are compared by integer alone, so
// the key must be of a kind that fills that member.
FieldValue ParseMap(const TypeSchema& type, std::string_view text) {
  FieldValue value = ParseList(type, text);
  std::set<int64_t> keys;
  for (const FieldValue& entry : value.parts) {
    const int64_t key = entry.parts[0].integer;
    if (!keys.insert(key).second) throw ValueError(fmt::format("the key {} repeats", key));
  }
  return value;
}

}  // namespace

FieldValue ParseFieldValue(const TypeSchema& type, std::string_view text) {
  switch (type.kind) {
    case ValueKind::Bool: return ParseBool(text);
    case ValueKind::Byte: return ParseAs<uint8_t>(type, text);
    case ValueKind::Short: return ParseAs<int16_t>(type, text);
    case ValueKind::Int: return ParseAs<int>(type, text);
    case ValueKind::Long: return ParseAs<int64_t>(type, text);
    case ValueKind::Float: return ParseAs<float>(type, text);
    case ValueKind::Double: return ParseAs<double>(type, text);
    case ValueKind::Enum: return ParseEnum(type, text);
    case ValueKind::Record: return ParseRecord(type, text);
    case ValueKind::List: return ParseList(type, text);
    case ValueKind::Map: return ParseMap(type, text);
    case ValueKind::String: break;
  }
  FieldValue value;
  // The text is kept as given, outer spaces included. Strings within a list or record were already
  // trimmed by Pieces.
  value.text = text;
  return value;
}

void WriteFieldValue(TableDataWriter& writer, const TypeSchema& type, const FieldValue& value) {
  switch (type.kind) {
    case ValueKind::Bool:
    // The narrowing casts here lose nothing on a parsed value, because ParseAs read it at the same
    // width.
    case ValueKind::Byte: return writer.WriteByte(static_cast<uint8_t>(value.integer));
    case ValueKind::Short: return writer.WriteShort(static_cast<int16_t>(value.integer));
    case ValueKind::Enum:
    case ValueKind::Int: return writer.WriteInt(static_cast<int>(value.integer));
    case ValueKind::Long: return writer.WriteLong(value.integer);
    case ValueKind::Float: return writer.WriteFloat(static_cast<float>(value.number));
    case ValueKind::Double: return writer.WriteDouble(value.number);
    case ValueKind::String: return writer.WriteString(value.text);
    case ValueKind::Record:
      // No count is written for a record, since its schema fixes the number of parts. ParseRecord
      // fills in each field, so a parsed value has a part for each one.
      for (size_t i = 0; i < value.parts.size(); ++i) {
        WriteFieldValue(writer, *type.fields[i].type, value.parts[i]);
      }
      return;
    case ValueKind::List:
    case ValueKind::Map:
      writer.WriteSize(value.parts.size());
      for (const FieldValue& element : value.parts) WriteFieldValue(writer, *type.element, element);
      return;
  }
}

}  // namespace emberwick::content
