// A fixture with a fresh world on a stepped clock and a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"

namespace emberwick {

class WorldTest : public testing::Test {
 protected:
  // Noon UTC on Monday, 5 January 2026.
  static constexpr int64_t kStartMilliseconds = 1'767'614'400'000;

  WorldTest() {
    Clock::Main().StartStepping(kStartMilliseconds);
    Random::Main().Seed(1);
  }

  engine::World world;
};

}  // namespace emberwick
