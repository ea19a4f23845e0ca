// A seedable random source that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/maths.h"

namespace emberwick {

class Random {
 public:
  // Seeded by the system.
  Random();
  explicit Random(uint64_t seed) : m_state(seed) {}

  // The source of the game's rules. What is only seen or heard draws from its own, so drawing cannot change a run.
  static Random& Main();

  void Seed(uint64_t seed) { m_state = seed; }
  uint64_t Next();

  // `min` up to but not including `max`; `min` when the range is empty.
  int32_t Range(int32_t min, int32_t max) { return static_cast<int32_t>(Range(int64_t{min}, int64_t{max})); }
  int64_t Range(int64_t min, int64_t max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // 0 up to but not including 1.
  float Value();
  size_t Index(size_t count) { return count == 0 ? 0 : Next() % count; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  template <class List>
  void Shuffle(List& list) {
    for (size_t count = list.size(); count > 1; --count) std::swap(list[count - 1], list[Index(count)]);
  }

 private:
  uint64_t m_state;
};

}  // namespace emberwick
