#include "engine/base/values.h"

#include <charconv>

namespace emberwick {
namespace {

template <class Vector>
void ReadVector(std::string_view text, Vector& vector) {
  const auto numbers = ParseValue<std::vector<float>>(text);
  const auto length = static_cast<size_t>(Vector::length());
  if (numbers.size() != 1 && numbers.size() != length) throw ValueError(text, std::to_string(length) + " numbers");
  for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i % numbers.size()];
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text == "white") return Color{};
  if (text == "black") return Color{0, 0, 0, 1};
  if (text == "clear") return Color{0, 0, 0, 0};
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8, (bits & 0xFF) / 255.f);
}

}  // namespace

void ReadValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw ValueError(text, "true or false");
  value = text == "true";
}

void ReadValue(std::string_view text, std::string& value) { value = text; }

void ReadValue(std::string_view text, Vec2& value) { ReadVector(text, value); }

void ReadValue(std::string_view text, Vec3& value) { ReadVector(text, value); }

void ReadValue(std::string_view text, Vec4& value) { ReadVector(text, value); }

void ReadValue(std::string_view text, Color& value) {
  const size_t slash = text.find('/');
  const auto color = ParseColor(text.substr(0, slash));
  if (!color) throw ValueError(text, "a colour such as #FF8A2B");
  value = slash == text.npos ? *color : color->WithAlpha(ParseValue<float>(text.substr(slash + 1)));
}

}  // namespace emberwick
