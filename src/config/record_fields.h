// Reading and printing of each kind of field, for the generated records.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <type_traits>
#include <utility>

#include "config/table.h"

namespace emberwick::config {

// The overloads for single values each take one value from the front of the reader, so fields must
// be read in the order in which they were written.
inline void ReadField(TableDataReader& reader, bool& field) { field = reader.ReadBool(); }
inline void ReadField(TableDataReader& reader, uint8_t& field) { field = reader.ReadByte(); }
inline void ReadField(TableDataReader& reader, int16_t& field) { field = reader.ReadShort(); }
inline void ReadField(TableDataReader& reader, int& field) { field = reader.ReadInt(); }
inline void ReadField(TableDataReader& reader, int64_t& field) { field = reader.ReadLong(); }
inline void ReadField(TableDataReader& reader, float& field) { field = reader.ReadFloat(); }
inline void ReadField(TableDataReader& reader, double& field) { field = reader.ReadDouble(); }
inline void ReadField(TableDataReader& reader, std::string& field) { field = reader.ReadString(); }
inline void ReadField(TableDataReader& reader, Vec2& field) { field = reader.ReadVector2(); }
inline void ReadField(TableDataReader& reader, Vec3& field) { field = reader.ReadVector3(); }

template <class Enum>
  requires std::is_enum_v<Enum>
void ReadField(TableDataReader& reader, Enum& field) {
  // The number is cast without a check, so one that matches no enumerator is kept as it is.
  field = static_cast<Enum>(reader.ReadInt());
}

template <std::derived_from<ConfigRecord> Record>
void ReadField(TableDataReader& reader, Record& field) {
  // The record's constructor reads its own fields from the same reader, which leaves the cursor at
  // the first byte after the record.
  field = Record(reader);
}

template <class Element>
void ReadField(TableDataReader& reader, std::vector<Element>& field) {
  // ReadCount limits the size to the bytes left: a count of 1000 with 6 bytes left makes 6
  // elements.
  field.resize(reader.ReadCount());
  for (Element& element : field) ReadField(reader, element);
}

template <class Value>
void ReadField(TableDataReader& reader, OrderedMap<int, Value>& field) {
  for (size_t count = reader.ReadCount(); count > 0; --count) {
    const int key = reader.ReadInt();
    // Value-initialised, so numbers start at zero.
    Value value{};
    ReadField(reader, value);
    // try_emplace keeps the first value when a key repeats, and the throw then abandons the read.
    // The reader knows no field name, hence the plain "A map".
    if (!field.try_emplace(key, value).second) throw DuplicateKeyError("A map", key);
  }
}

template <class Tb>
std::unique_ptr<TableBase> ReadTable(TableDataReader& reader) {
  // Has the signature of TableInfo::read, so an instance for one table class can be stored there
  // as a plain function pointer.
  return std::make_unique<Tb>(reader);
}

inline std::string FieldText(const std::string& field) { return field; }
inline std::string FieldText(Vec2 field) { return fmt::format("({}, {})", field.x, field.y); }
inline std::string FieldText(Vec3 field) { return fmt::format("({}, {}, {})", field.x, field.y, field.z); }
// Takes every record through its base class; the virtual ToString picks the text.
inline std::string FieldText(const ConfigRecord& field) { return field.ToString(); }

template <class Scalar>
  requires std::is_scalar_v<Scalar>
std::string FieldText(Scalar field) {
  // An enum prints as its number and a bool as true or false. A uint8_t prints as a number too,
  // not as a character.
  return fmt::format("{}", static_cast<std::conditional_t<std::is_enum_v<Scalar>, int, Scalar>>(field));
}

template <class Element>
std::string FieldText(const std::vector<Element>& field) {
  std::string text = "[";
  // Comparing addresses finds the first element, which gets no comma before it: 1, 2 and 3 give
  // "[1,2,3]", and an empty list "[]".
  for (const Element& element : field) text += (&element == field.data() ? "" : ",") + FieldText(element);
  return text + "]";
}

template <class Value>
std::string FieldText(const OrderedMap<int, Value>& field) {
  std::vector<std::string> entries;
  // The value goes straight to fmt and not through FieldText, so its type must be one that fmt can
  // format. Keys 1 and 2 with values 5 and 7 give "[1:5,2:7]".
  for (const auto& [key, value] : field) entries.push_back(fmt::format("{}:{}", key, value));
  return FieldText(entries);
}

template <class Field>
void AppendField(std::string& text, const char* name, const Field& field) {
  // The comma follows every field, the last included.
  text += fmt::format("{}:{},", name, FieldText(field));
}

}  // namespace emberwick::config
