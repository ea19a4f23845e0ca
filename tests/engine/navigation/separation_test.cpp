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

// Neighbours are worked out several at a time: each must still add its own push, of its own weight, to the right body.
TEST(Separation, ABodyIsPushedByTheSumOfItsNeighbours) {
  const std::vector<CrowdBody> crowd = {{{5, 5}, 0.5f, 1},       {{5.4f, 5}, 0.5f, 2},    {{4.7f, 5.2f}, 0.4f, 1},
                                        {{5, 4.3f}, 0.5f, 3},    {{5.3f, 5.6f}, 0.3f, 1}, {{4.5f, 4.6f}, 0.5f, 1},
                                        {{5.9f, 5.1f}, 0.5f, 1}, {{4.4f, 5.5f}, 0.6f, 4}, {{8, 8}, 0.5f, 1}};
  const Vec2 all = Solved(crowd)[0].push;
  Vec2 sum{0.f};
  for (size_t neighbour = 1; neighbour < crowd.size(); ++neighbour) {
    // The others stand far away, and keep their places in the list, which the pushes depend on.
    std::vector<CrowdBody> pair = crowd;
    for (size_t other = 1; other < pair.size(); ++other) {
      if (other != neighbour) pair[other].position += Vec2(100, 0);
    }
    sum += Solved(pair)[0].push;
  }
  EXPECT_GT(glm::length(all), 0.1f);
  EXPECT_NEAR(all.x, sum.x, 1e-5);
  EXPECT_NEAR(all.y, sum.y, 1e-5);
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
