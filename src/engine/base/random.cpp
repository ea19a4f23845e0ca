#include "engine/base/random.h"

#include <random>

namespace emberwick {

Random::Random() {
  std::random_device device;
  m_state = uint64_t{device()} << 32 | device();
}

Random& Random::Main() {
  static Random random;
  return random;
}

// The SplitMix64 sequence.
uint64_t Random::Next() {
  uint64_t bits = m_state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int64_t Random::Range(int64_t min, int64_t max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  return static_cast<int64_t>(static_cast<uint64_t>(min) + Next() % span);
}

float Random::Value() {
  constexpr int kBits = 24;
  return static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits);
}

Vec2 Random::InsideUnitCircle() {
  const float radius = std::sqrt(Value());
  const float angle = Range(0.f, 2 * kPi);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SqrLength(point) <= 1) return point;
  }
}

}  // namespace emberwick
