/*
 * Fills numbered placeholders such as {0:N2} in a pattern. FormatList finds the braces, Expand
 * picks the argument and splits off its style, and Styled turns the value into text, either by a
 * letter with a digit count or by a picture of 0, # and a point. The helpers work on finished
 * decimal text, so padding and grouping must step around a minus sign and stop at the point.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/base/text.h"

namespace emberwick {
namespace {

constexpr int kMaxDigits = 32;

// Halves round away from zero, as a player expects.
template <class Number>
std::string WithDecimals(Number number, int decimals) {
  if constexpr (std::integral<Number>) {
    return fmt::to_string(number) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
  } else {
    // Through the shortest text, so that the float 0.35 rounds as 0.35 and not as 0.3499999.
    const long double exact = std::strtold(fmt::to_string(number).c_str(), nullptr);
    const long double unit = std::pow(10.0L, decimals);
    // The tiny factor lifts a product that fell just short of a half, so 0.35 to one decimal gives
    // 0.4. Adding zero turns a negative zero into a plain one: -0.04 to one decimal gives 0.0, not
    // -0.0.
    return fmt::format("{:.{}f}", std::round(exact * unit * (1 + 1e-18L)) / unit + 0.0L, decimals);
  }
}

size_t FirstDigit(const std::string& number) { return number.starts_with('-') ? 1 : 0; }

size_t EndOfWholePart(const std::string& number) { return std::min(number.find('.'), number.size()); }

std::string PadWholePart(std::string number, size_t digits) {
  const size_t present = EndOfWholePart(number) - FirstDigit(number);
  // The zeros go in after the sign: -7 padded to 3 digits becomes -007.
  if (present < digits) number.insert(FirstDigit(number), digits - present, '0');
  return number;
}

std::string GroupThousands(std::string number) {
  // Working from the right keeps the places still to come unshifted: -1234567.5 becomes
  // -1234,567.5 and then -1,234,567.5.
  for (size_t at = EndOfWholePart(number); at > FirstDigit(number) + 3;) number.insert(at -= 3, ",");
  return number;
}

template <class Number>
std::string WithPicture(Number number, std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  // Without a point, point + 1 lies past the end, where substr would throw, so the start is held
  // to the size.
  const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
  std::string text = WithDecimals(number, static_cast<int>(decimals.size()));
  // Each # lets one trailing zero go: with the picture 0.0#, 2.5 is first 2.50 and then 2.5, while
  // 2 stops at 2.0. A picture without decimals drops none, so 100 stays whole.
  for (auto optional = std::ranges::count(decimals, '#'); optional > 0 && text.ends_with('0'); --optional) {
    text.pop_back();
  }
  if (text.ends_with('.')) text.pop_back();
  return PadWholePart(std::move(text), std::ranges::count(picture.substr(0, point), '0'));
}

template <class Number>
std::string Styled(Number number, std::string_view style) {
  // The limit on the style's length also bounds how many digits a picture can ask for.
  if (style.empty() || style.size() > kMaxDigits) return fmt::to_string(number);
  if (style.find_first_not_of("0#.") == std::string_view::npos) return WithPicture(number, style);

  const auto digits = [&](int fallback) {
    return std::clamp(ParseNumber<int>(style.substr(1)).value_or(fallback), 0, kMaxDigits);
  };
  switch (std::toupper(static_cast<unsigned char>(style[0]))) {
    case 'D': return PadWholePart(WithDecimals(number, 0), digits(0));
    case 'F': return WithDecimals(number, digits(2));
    case 'N': return GroupThousands(WithDecimals(number, digits(2)));
    case 'X':
      if constexpr (std::integral<Number>) {
        return PadWholePart(style[0] == 'x' ? fmt::format("{:x}", number) : fmt::format("{:X}", number), digits(0));
      }
  }
  // Reached by unknown letters, and by X for a number that is not an integer.
  return fmt::to_string(number);
}

std::string Styled(const std::string& text, std::string_view) { return text; }

std::optional<std::string> Expand(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const auto index = ParseNumber<uint32_t>(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;
  const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
  return std::visit([&](const auto& value) { return Styled(value, style); }, arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char letter = pattern[at];
    const bool brace = letter == '{' || letter == '}';
    if (brace && at + 1 < pattern.size() && pattern[at + 1] == letter) {
      // Skips the first brace of a doubled pair, so that the second is written once below: {{0}}
      // comes out as {0}.
      ++at;
    } else if (const size_t end = letter == '{' ? pattern.find('}', at) : pattern.npos; end != pattern.npos) {
      if (const auto text = Expand(pattern.substr(at + 1, end - at - 1), arguments)) {
        result += *text;
        at = end;
        continue;
      }
    }
    // A placeholder that cannot be expanded, such as {9} with two arguments, stays in the text as
    // written, because only its brace is copied here and the scan goes on behind it.
    result += letter;
  }
  return result;
}

}  // namespace emberwick
