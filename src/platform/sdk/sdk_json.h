// Reads and writes the platform layer's flat records as JSON, by field name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emberwick::platform {

// A record that travels as JSON lists its fields, in order, in `JsonFields Fields()`.
struct JsonField {
  std::string_view name;
  std::string* value;
};
using JsonFields = std::vector<JsonField>;

// Throws unless the text is a JSON object. Absent keys leave their field alone; numbers are taken as their text.
void ReadJsonFields(std::string_view text, const JsonFields& fields);
std::string WriteJsonFields(const JsonFields& fields);

template <class Record>
Record JsonToObject(std::string_view text) {
  Record record;
  ReadJsonFields(text, record.Fields());
  return record;
}

template <class Record>
std::string ObjectToJson(Record record) {
  return WriteJsonFields(record.Fields());
}

// The text with the value of every "...token" key hidden, for the log. The text need not be valid JSON.
std::string MaskTokens(std::string_view text);

}  // namespace emberwick::platform
