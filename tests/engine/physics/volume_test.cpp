#include "engine/physics/volume.h"

#include <gtest/gtest.h>

namespace emberwick::engine {
namespace {

Volume Ball(Vec3 at, float radius) { return {at, kNoRotation, kZero, radius}; }
Volume Box(Vec3 at, Vec3 size, float yaw = 0) { return {at, FromYaw(yaw), size / 2.f, 0}; }
Volume Body(float x, float z) { return {{x, 1, z}, kNoRotation, {0, 0.5, 0}, 0.5}; }

TEST(Volume, Overlaps) {
  const struct {
    const char* name;
    Volume a, b;
    bool overlap;
  } cases[] = {
      {"ball on a body's flank", Ball({0, 1, 0}, 1), Body(1.45, 0), true},
      {"ball under the rounded foot", Ball(kZero, 1), Body(1.45, 0), false},
      {"body within a box", Box(kZero, Vec3(10)), Body(0, 0), true},
      {"body by a box's side", Box(kZero, Vec3(2)), Body(1.45, 0), true},
      {"body by a box's corner", Box(kZero, Vec3(2)), Body(1.45, 1.45), false},
      {"body along a turned box", Box(kZero, {1, 4, 10}, 45), Body(3, 3), true},
      {"body across a turned box", Box(kZero, {1, 4, 10}, 45), Body(-3, 3), false},
      {"bodies side by side", Body(0, 0), Body(0.95, 0), true},
      {"bodies apart", Body(0, 0), Body(0.75, 0.75), false},
      {"bodies in one place", Body(0, 0), Body(0, 0), true},
      {"crossed boxes", Box(kZero, {1, 1, 10}), Box({0, 0, 3}, {1, 1, 10}, 90), true},
  };
  for (const auto& it : cases) {
    EXPECT_EQ(Overlap(it.a, it.b), it.overlap) << it.name;
    EXPECT_EQ(Overlap(it.b, it.a), it.overlap) << it.name;
  }
}

TEST(Volume, Rays) {
  EXPECT_NEAR(RayDistance(Ball({0, 0, 10}, 5), {3, 0, 0}, kForward).value(), 6, 0.01);
  EXPECT_NEAR(RayDistance(Box({0, 0, 10}, Vec3(2), 45), kZero, kForward).value(), 10 - std::sqrt(2), 0.01);
  EXPECT_FALSE(RayDistance(Body(0.6, 5), kUp, kForward));
  EXPECT_FALSE(RayDistance(Body(0, -5), kUp, kForward));
  EXPECT_FALSE(RayDistance(Body(0, 0), kUp, kForward));
}

}  // namespace
}  // namespace emberwick::engine
