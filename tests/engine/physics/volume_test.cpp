/*
 * Checks overlap tests and ray distances on volumes, each a turned box of half extents that a
 * radius rounds off. Balls, boxes and capsules are all this one type with some parts zero, so any
 * two can be compared. Hand-placed cases lie just on either side of touching, and a random run
 * then holds the results for capsules against those for the same shapes made slightly thicker.
 */
#include "engine/physics/volume.h"

#include <gtest/gtest.h>

#include <random>

namespace emberwick::engine {
namespace {

Volume Ball(Vec3 at, float radius) { return {at, kNoRotation, kZero, radius}; }
Volume Box(Vec3 at, Vec3 size, float yaw = 0) { return {at, FromYaw(yaw), size / 2.f, 0}; }
// An upright capsule with its foot at y 0 and its top at 2: a segment from 0.5 to 1.5, rounded by
// 0.5.
Volume Body(float x, float z) { return {{x, 1, z}, kNoRotation, {0, 0.5, 0}, 0.5}; }

TEST(Volume, Overlaps) {
  // The ball cases show the rounding: at the flank the distance is 1.45, within the radii's sum of
  // 1.5, but from the origin to the segment's lower end at (1.45, 0.5) it is about 1.53.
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
  // The answer must not depend on which volume comes first.
  for (const auto& it : cases) {
    EXPECT_EQ(Overlap(it.a, it.b), it.overlap) << it.name;
    EXPECT_EQ(Overlap(it.b, it.a), it.overlap) << it.name;
  }
}

// The half length leaves out the round ends, so the whole capsule is 2 * (half + radius) long.
Volume Capsule(Vec3 at, Quat turn, float half, float radius) { return {at, turn, {0, half, 0}, radius}; }

TEST(Volume, CapsulesMeetAtTheirSegments) {
  // The segment runs along its own y: lying turns it onto x, across onto z, and leaning tips its
  // top towards +x. With hair it is a ten-thousandth of a radian off upright, almost parallel to
  // an unturned one.
  const Quat lying = glm::angleAxis(glm::radians(90.f), kForward);
  const Quat across = FromYaw(90) * lying;
  const Quat leaning = glm::angleAxis(glm::radians(-45.f), kForward);
  const Quat hair = glm::angleAxis(1e-4f, kRight);
  const struct {
    const char* name;
    Volume a, b;
    bool overlap;
  } cases[] = {
      {"stacked, just touching", Body(0, 0), {{0, 2.99, 0}, kNoRotation, {0, 0.5, 0}, 0.5}, true},
      {"stacked, just apart", Body(0, 0), {{0, 3.01, 0}, kNoRotation, {0, 0.5, 0}, 0.5}, false},
      {"crossed, just touching", Capsule(kZero, lying, 2, 0.5), Capsule({0, 0.99, 0}, across, 2, 0.5), true},
      {"crossed, just apart", Capsule(kZero, lying, 2, 0.5), Capsule({0, 1.01, 0}, across, 2, 0.5), false},
      {"crossed beyond an end", Capsule(kZero, lying, 2, 0.5), Capsule({3.2, 0, 0}, across, 2, 0.5), false},
      {"end on to a flank", Capsule(kZero, lying, 2, 0.5), Capsule({0, 0, 2.95}, across, 2, 0.5), true},
      {"leaning over a body", Capsule({1.2, 2.2, 0}, leaning, 1, 0.3), Body(0, 0), true},
      {"leaning past a body", Capsule({2.2, 1.2, 0}, leaning, 1, 0.3), Body(0, 0), false},
      {"nearly parallel, close", Capsule(kZero, hair, 1, 0.5), Capsule({0.99, 0.3, 0}, kNoRotation, 1, 0.5), true},
      {"nearly parallel, apart", Capsule(kZero, hair, 1, 0.5), Capsule({1.01, 0.3, 0}, kNoRotation, 1, 0.5), false},
  };
  for (const auto& it : cases) {
    EXPECT_EQ(Overlap(it.a, it.b), it.overlap) << it.name;
    EXPECT_EQ(Overlap(it.b, it.a), it.overlap) << it.name;
  }
}

// Capsules of any size and turn, beside one another or beside boxes, come out as their hair-thick boxes do, which only
// the general search measures.
TEST(Volume, CapsulesAgreeWithTheGeneralSearch) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  const auto capsule = [&] {
    const Vec3 at{unit(random) * 4 - 2, unit(random) * 2, unit(random) * 4 - 2};
    // The small offset keeps the vector off zero length, which could not be normalised, when all
    // three draws are 0.5.
    const Vec3 axis = glm::normalize(Vec3(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f) + 1e-3f);
    const Quat turn = unit(random) < 0.5f ? FromYaw(unit(random) * 360) : glm::angleAxis(unit(random) * 6.f, axis);
    return Capsule(at, turn, 0.05f + unit(random), 0.1f + unit(random) * 0.6f);
  };
  // Takes a copy and gives a flat x extent a millionth of a unit, too little to matter to the
  // result but enough that the volume is no longer a bare segment.
  const auto thick = [](Volume volume) {
    if (volume.halfExtents.x == 0) volume.halfExtents.x = 1e-6f;
    return volume;
  };
  // Borrows a random capsule's place and turn, then swaps its rounding for three extents.
  const auto box = [&] {
    Volume volume = capsule();
    volume.halfExtents = {unit(random) * 2, unit(random) * 2, unit(random) * 2};
    volume.radius = 0;
    return volume;
  };
  int overlaps = 0;
  for (int i = 0; i < 3000; ++i) {
    // Odd rounds pit a box against a capsule, even ones two capsules.
    const Volume a = i % 2 ? box() : capsule(), b = capsule();
    const bool expected = Overlap(thick(a), thick(b));
    overlaps += expected;
    ASSERT_EQ(Overlap(a, b), expected) << "pair " << i;
  }
  // Between a tenth and nine tenths of the pairs must overlap, or the agreement would say little
  // about one of the two answers.
  EXPECT_GT(overlaps, 300);
  EXPECT_LT(overlaps, 2700);
}

TEST(Volume, Rays) {
  // The ray passes 3 from the centre of a ball of radius 5, so it enters 4 short of the centre: 10
  // - 4 = 6. The turned box meets its ray with an edge, sqrt(2) before its middle.
  EXPECT_NEAR(RayDistance(Ball({0, 0, 10}, 5), {3, 0, 0}, kForward).value(), 6, 0.01);
  EXPECT_NEAR(RayDistance(Box({0, 0, 10}, Vec3(2), 45), kZero, kForward).value(), 10 - std::sqrt(2), 0.01);
  // No hit for a body 0.6 to the side with a radius of 0.5, for one behind the start, or for one
  // that the ray starts inside.
  EXPECT_FALSE(RayDistance(Body(0.6, 5), kUp, kForward));
  EXPECT_FALSE(RayDistance(Body(0, -5), kUp, kForward));
  EXPECT_FALSE(RayDistance(Body(0, 0), kUp, kForward));
}

}  // namespace
}  // namespace emberwick::engine
