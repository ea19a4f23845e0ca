// How values are spelt in content: 1.5, true, 0,2,-1, #FF8A2B, a name for an enumeration, a;b;c for a list.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace emberwick {

class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ValueError(std::string_view text, std::string_view expected)
      : std::runtime_error("\"" + std::string(text) + "\" is not " + std::string(expected)) {}
};

// Each overload throws ValueError for a text of the wrong form. Give a type of your own an overload in its namespace.
void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, std::string& value);
// One number stands for all of a vector's.
void ReadValue(std::string_view text, Vec2& value);
void ReadValue(std::string_view text, Vec3& value);
void ReadValue(std::string_view text, Vec4& value);
// #RRGGBB, #RRGGBBAA, white, black or clear; a suffix such as /0.5 sets the alpha.
void ReadValue(std::string_view text, Color& value);

template <class Number>
  requires std::is_arithmetic_v<Number>
void ReadValue(std::string_view text, Number& value) {
  const auto number = ParseNumber<Number>(text);
  if (!number) throw ValueError(text, std::integral<Number> ? "a whole number in range" : "a number");
  value = *number;
}

// An enumeration is spelt by name once its namespace has
//   inline EnumNames<Shape> NamesOf(Shape) { return {{"box", Shape::Box}, {"ball", Shape::Ball}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

template <class Enum>
  requires requires(Enum value) { NamesOf(value); }
void ReadValue(std::string_view text, Enum& value) {
  std::vector<std::string> known;
  for (const auto& [name, member] : NamesOf(Enum{})) {
    if (name == text) return void(value = member);
    known.emplace_back(name);
  }
  throw ValueError(text, "one of " + Join(known, ", "));
}

template <class T>
void ReadValue(std::string_view text, std::optional<T>& value) {
  ReadValue(text, value.emplace());
}

// Elements are parted by ";". Plain numbers may be parted by "," too.
template <class T>
void ReadValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  if (text.empty()) return;
  const char separator = std::is_arithmetic_v<T> && text.find(';') == text.npos ? ',' : ';';
  for (const std::string& piece : Split(text, separator)) {
    T value{};
    ReadValue(piece, value);
    values.push_back(std::move(value));
  }
}

template <class T>
T ParseValue(std::string_view text) {
  T value{};
  ReadValue(text, value);
  return value;
}

}  // namespace emberwick
