// The one mapping between saved records and JSON. A record lists its fields once, with RECORD_FIELDS beside the code
// that saves it, and is read, written and compared through that list: a key is a field's name, misspellings included,
// in the order of the list. Scalars are numbers or strings, and lists are arrays.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "simserver/save/record_json_fwd.h"

namespace emberwick::simserver {

#define EMBERWICK_VISIT_FIELD(field) visit(#field, record.field);
#define EMBERWICK_VISIT_FIELDS(field) visit(#field, record.field, other.field);

// Lists a record's fields, for reading, writing and comparing alike. Write it in the record's namespace, where the
// mapping finds it by the record's type.
#define RECORD_FIELDS(Type, ...)                                                                               \
  template <class Record>                                                                                      \
    requires std::same_as<std::remove_const_t<Record>, Type>                                                   \
  [[maybe_unused]] void ForEachField(Record& record, auto visit) {                                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(EMBERWICK_VISIT_FIELD, __VA_ARGS__))                              \
  }                                                                                                            \
  /* The same field of two records at once. */                                                                 \
  template <class Record, class Other>                                                                         \
    requires std::same_as<std::remove_const_t<Record>, Type> && std::same_as<std::remove_const_t<Other>, Type> \
  [[maybe_unused]] void ForEachFieldOf(Record& record, Other& other, auto visit) {                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(EMBERWICK_VISIT_FIELDS, __VA_ARGS__))                             \
  }

namespace record_json {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(const T& value) {
  if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    Json object = Json::object();
    ForEachField(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object;
  }
}

template <std::integral T>
bool Fits(const Json& json) {
  if (json.is_number_unsigned()) return std::in_range<T>(json.get<uint64_t>());
  return json.is_number_integer() && std::in_range<T>(json.get<int64_t>());
}

// Missing and null keys keep their defaults and unknown keys are ignored; a value of the wrong kind throws, naming
// its key.
template <class T>
void Read(const Json& json, const std::string& name, T& value) {
  const auto require = [&](bool holds) {
    if (!holds) throw std::runtime_error(name + " has a value of the wrong kind");
  };
  if constexpr (std::integral<T>) {
    require(Fits<T>(json));
    json.get_to(value);
  } else if constexpr (Scalar<T>) {
    require(std::floating_point<T> ? json.is_number() : json.is_string());
    json.get_to(value);
  } else if constexpr (List<T>) {
    require(json.is_array());
    for (const Json& element : json) Read(element, name, value.emplace_back());
  } else {
    require(json.is_object());
    ForEachField(value, [&](const char* key, auto& field) {
      const auto found = json.find(key);
      if (found != json.end() && !found->is_null()) Read(*found, key, field);
    });
  }
}

template <class T>
bool Same(const T& one, const T& other) {
  if constexpr (Scalar<T>) {
    return one == other;
  } else if constexpr (List<T>) {
    return one.size() == other.size() &&
           std::ranges::equal(one, other, [](const auto& a, const auto& b) { return Same(a, b); });
  } else {
    bool same = true;
    ForEachFieldOf(one, other, [&](const char*, const auto& a, const auto& b) { same = same && Same(a, b); });
    return same;
  }
}

// Compact, and with invalid UTF-8 replaced rather than refused, so that a save never fails on a name.
inline std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class T>
std::string ToText(const T& record) {
  return Dump(Write(record));
}

// Throws on text that does not parse, and as Read does.
template <class T>
void FromText(std::string_view text, const std::string& name, T& record) {
  Read(Json::parse(text), name, record);
}

}  // namespace record_json
}  // namespace emberwick::simserver
