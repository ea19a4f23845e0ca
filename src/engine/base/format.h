// The formatter for "{0}" patterns, which come from data and so may be wrong. Code's own texts use fmt.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace emberwick {

struct FormatArgument {
  template <class T>
  FormatArgument(const T& argument) {
    if constexpr (std::same_as<T, bool>) {
      value = std::string(argument ? "True" : "False");
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      value = static_cast<int64_t>(argument);
    } else if constexpr (std::floating_point<T>) {
      value = argument;
    } else {
      value = fmt::to_string(argument);
    }
  }

  std::variant<int64_t, float, double, std::string> value;
};

// Replaces {N} by the Nth argument, and doubled braces by single ones. Numbers take the styles {N:D2} (digits),
// {N:F1} (decimals), {N:N0} (with thousands separators), {N:X2} and pictures such as {N:00} and {N:0.##}.
// A placeholder that is malformed or has no argument stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
  return FormatList(pattern, {arguments.begin(), arguments.size()});
}

}  // namespace emberwick
