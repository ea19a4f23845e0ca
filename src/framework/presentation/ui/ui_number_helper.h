// Short texts for large counters: 1234567 reads "1.23M".
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::framework {

struct UINumberHelper {
  static std::string FormatCurrency(int64_t num, int digit);
  // Cuts off after `digits` decimals, so a counter never shows more than the player has.
  static float Round(float value, int digits);
};

}  // namespace emberwick::framework
