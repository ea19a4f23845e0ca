#include "engine/navigation/separation.h"

#include <gtest/gtest.h>

#include <vector>

namespace emberwick::engine {
namespace {

std::vector<CrowdBody> Solved(std::vector<CrowdBody> bodies) {
  Separation().Solve(bodies);
  return bodies;
}

// Of each pair, the two pushes are opposite, and each is as large as the other body is heavy.
TEST(Separation, APairGivesWayByWeightOrNotAtAll) {
  struct Case {
    Vec2 apart;
    float lighter, heavier;
    bool overlapping;
  } cases[] = {
      {{0.6f, 0}, 1, 1, true},   {{0.3f, 0.4f}, 1, 3, true},  {{0, 0}, 2, 2, true},
      {{1.01f, 0}, 1, 1, false}, {{0.8f, 0.8f}, 1, 1, false},
  };
  for (const auto& [apart, lighter, heavier, overlapping] : cases) {
    const auto pair = Solved({{{5, 5}, 0.5f, lighter}, {Vec2(5) + apart, 0.5f, heavier}});
    const Vec2 a = pair[0].push, b = pair[1].push;
    if (!overlapping) {
      EXPECT_EQ(a, Vec2(0)) << apart.x << "," << apart.y;
      EXPECT_EQ(b, Vec2(0)) << apart.x << "," << apart.y;
      continue;
    }
    EXPECT_GT(glm::length(a), 0.f) << apart.x << "," << apart.y;
    EXPECT_NEAR(glm::length(a * lighter + b * heavier), 0, 1e-5) << apart.x << "," << apart.y;
    if (apart != Vec2(0)) EXPECT_LT(glm::dot(a, apart), 0) << apart.x << "," << apart.y;
  }
}

// Buckets wrap round, and windows of tests reach past the last body: neither may make a neighbour out of nothing.
TEST(Separation, NoBodyIsPushedByOneFarAwayOrByNobody) {
  for (const auto& body : Solved({{{0, 0}, 0.5f, 1}})) EXPECT_EQ(body.push, Vec2(0));
  for (const auto& body : Solved({{{0, 0}, 0.5f, 1}, {{32, 0.1f}, 0.5f, 1}, {{0.1f, 64}, 0.5f, 1}})) {
    EXPECT_EQ(body.push, Vec2(0));
  }
}

// In a bucket fuller than the tests that each body makes, every body still finds some of its neighbours.
TEST(Separation, EachOfAPileIsPushed) {
  std::vector<CrowdBody> pile;
  for (int i = 0; i < 60; ++i)
    pile.push_back({{0.01f * static_cast<float>(i % 7), 0.01f * static_cast<float>(i / 7)}, 0.5f, 1});
  for (const auto& body : Solved(pile)) EXPECT_GT(glm::length(body.push), 0.1f);
}

}  // namespace
}  // namespace emberwick::engine
