/*
 * Shortens a counter by dividing it by 1000 until it fits a unit, then cuts off the decimals.
 * Numbers below 1000, negative ones included, come back in full.
 */
#include "framework/presentation/ui/ui_number_helper.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/base/console.h"

namespace emberwick::framework {
namespace {

constexpr std::array kUnitList{"", "K", "M", "B", "T", "E"};
constexpr int kUnitStep = 1000;

}  // namespace

std::string UINumberHelper::FormatCurrency(int64_t num, int digit) {
  if (num < kUnitStep) return std::to_string(num);

  auto value = static_cast<float>(num);
  size_t unit = 0;
  for (; value >= kUnitStep; ++unit) value /= kUnitStep;
  // From about 10^18, which int64_t can hold, `unit` reaches 6 and is past the table.
  if (unit >= kUnitList.size()) {
    console::Error("超出单位表中的最大单位");
    return std::to_string(num);
  }
  return fmt::format("{:.7g}{}", Round(value, digit), kUnitList[unit]);
}

float UINumberHelper::Round(float value, int digits) {
  const float scale = std::pow(10.f, static_cast<float>(digits));
  // With 2 digits, 1.234567 becomes 123.4567, then 123, then 1.23.
  return std::floor(value * scale) / scale;
}

}  // namespace emberwick::framework
