// The rolls of the game's rules. They draw from Random::Main(), which a test can seed.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/random.h"

namespace emberwick::framework {

class RandomHelper {
 public:
  // `lower` up to but excluding `upper`; `lower` when the two are equal.
  static int RandomNumber(int lower, int upper) { return Random::Main().Range(lower, upper); }

  // 1 to 100 inclusive.
  static int RandomRate() { return RandomNumber(1, 101); }

  // Never negative: each half is a 31-bit draw.
  static std::int64_t RandInt64() {
    const std::int64_t high = RandomNumber(0, std::numeric_limits<int>::max());
    return high << 32 | RandomNumber(0, std::numeric_limits<int>::max());
  }
};

}  // namespace emberwick::framework
