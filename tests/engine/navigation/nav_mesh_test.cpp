#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/random.h"

namespace emberwick::engine {
namespace {

NavOutline Slab(float left, float near, float right, float far, float height = 0) {
  return {{left, height, near}, {right, height, near}, {right, height, far}, {left, height, far}};
}

// 60 by 60, with a wall across z = 0 that leaves a gate from x = 10 to 16.
NavGeometry Yard() { return {{Slab(-30, -30, 30, 30)}, {Slab(-30, -1, 10, 1), Slab(16, -1, 30, 1)}}; }

float Length(const std::vector<Vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

TEST(NavMesh, NearestPointLiesAtTheHeightOfTheGroundAndClearOfItsRim) {
  const NavMesh mesh(NavGeometry{{Slab(-10, -10, 10, 10, 3)}});
  EXPECT_EQ(mesh.NearestPoint({2, 200, 4}, 500), Vec3(2, 3, 4));
  EXPECT_NEAR(Distance(mesh.NearestPoint({300, 200, 4}, 500).value(), {10 - kNavClearance, 3, 4}), 0, 0.01);
  EXPECT_FALSE(mesh.NearestPoint({490, 200, 4}, 500));
  EXPECT_FALSE(mesh.NearestPoint({NAN, 0, 0}, 500));
  EXPECT_TRUE(mesh.Contains({9.4, 0, 0}));
  EXPECT_FALSE(mesh.Contains({9.6, 0, 0}));
}

TEST(NavMesh, OnASlopeThePointRisesWithTheGroundAndOnLevelGroundItKeepsItsHeight) {
  const NavOutline ramp{{0, 0, -10}, {20, 4, -10}, {20, 4, 10}, {0, 0, 10}};
  const NavMesh mesh(NavGeometry{{Slab(-20, -10, 0, 10, 0), ramp}});
  // The baked ground follows the ramp to within a step of its cells.
  float below = 0;
  for (const float x : {5.f, 10.f, 15.f}) {
    const float height = mesh.NearestPoint({x, 9, 1}, 20).value().y;
    EXPECT_NEAR(height, x / 5, 0.5) << x;
    EXPECT_GT(height, below) << x;
    below = height;
  }
  for (const Vec3 level : {Vec3(-15, 0, 3), Vec3(-12.5f, 0, -7.5f)}) EXPECT_EQ(mesh.NearestPoint(level, 1), level);
  EXPECT_TRUE(mesh.Contains({12, 0, 0}));
}

TEST(NavMesh, RaysAndEdgesFaceIntoTheMesh) {
  const NavMesh mesh(Yard());
  EXPECT_FALSE(mesh.Raycast({13, 0, -20}, {13, 0, 20}));
  const NavHit hit = mesh.Raycast({0, 0, -20}, {0, 0, 20}).value();
  EXPECT_NEAR(hit.position.z, -1.5, 0.01);
  EXPECT_NEAR(hit.normal.z, -1, 0.01);

  EXPECT_FALSE(mesh.ClosestEdge({0, 0, -10}, 2));
  EXPECT_NEAR(mesh.ClosestEdge({0, 0, -2}, 2).value().distance, 0.5, 0.01);
  for (const float z : {-2.f, -1.5f, -1.f}) EXPECT_LT(mesh.ClosestEdge({0, 0, z}, 2).value().normal.z, -0.1) << z;
}

// The one query must answer as the two that it stands for, near the wall and its gate as much as in the open.
TEST(NavMesh, AnOpenWayIsAClearRayToAnEndClearOfTheEdges) {
  const NavMesh mesh(Yard());
  Random random(7);
  int open = 0, shut = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 from(random.Range(-29.f, 29.f), 0, random.Range(-29.f, 29.f));
    const Vec3 to = from + Vec3(random.Range(-6.f, 6.f), 0, random.Range(-6.f, 6.f));
    const bool expected = !mesh.Raycast(from, to) && !mesh.ClosestEdge(to, 0.5f);
    ASSERT_EQ(mesh.IsOpenWay(from, to, 0.5f), expected) << from.x << "," << from.z << " to " << to.x << "," << to.z;
    ++(expected ? open : shut);
  }
  EXPECT_GT(std::min(open, shut), 200);
  EXPECT_TRUE(NavMesh(NavGeometry{}).IsOpenWay(kZero, kOne, 0.5f));
}

TEST(NavMesh, PathsAreStraightWhereTheyCanBeAndSnapTheirEnds) {
  const NavMesh mesh(Yard());
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath({-25, 0, -25}, {25, 0, -4}, corners));
  EXPECT_EQ(corners.size(), 2u);

  ASSERT_TRUE(mesh.FindPath({0, 5, -10}, {0, 0, 90}, corners));
  EXPECT_EQ(corners.front(), Vec3(0, 0, -10));
  EXPECT_NEAR(corners.back().z, 29.5, 0.01);
  EXPECT_NEAR(Length(corners), 46.5, 1);
}

TEST(NavMesh, CarvingShutsAndOpensAWayThatWasAlreadyAskedFor) {
  NavMesh mesh(Yard());
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.FindPath({0, 0, -10}, {0, 0, 10}, corners));
  // Asked more than once, as a crowd would.
  for (int ask = 0; ask < 3; ++ask) EXPECT_TRUE(mesh.Contains({13, 0, 0}));
  mesh.SetCarvings({Slab(9, -1, 17, 1)});
  EXPECT_FALSE(mesh.Contains({13, 0, 0}));
  EXPECT_FALSE(mesh.FindPath({0, 0, -10}, {0, 0, 10}, corners));
  EXPECT_TRUE(corners.empty());
  mesh.SetCarvings({});
  EXPECT_TRUE(mesh.Contains({13, 0, 0}));
  EXPECT_TRUE(mesh.FindPath({0, 0, -10}, {0, 0, 10}, corners));
}

// A crowd asks again and again about the same squares of ground, which are then answered from what is kept of them.
// Those answers must be the ones that a first look gives, at the rim, beside the wall and on a ramp as much as in the
// open, and along a slanting blocker: so each square of half a unit is asked about once on one mesh, and on its twin
// only after other points in it.
TEST(NavMesh, AGroundAskedAboutAgainAnswersAsAtTheFirstLook) {
  NavGeometry geometry = Yard();
  geometry.ground.push_back({{30, 0, -10}, {40, 3, -10}, {40, 3, 10}, {30, 0, 10}});
  geometry.blockers.push_back({{0, 0, -21.1f}, {5.2f, 0, -15}, {0, 0, -9.3f}, {-4.7f, 0, -15}});
  const NavMesh once(geometry), again(geometry);
  Random random(7);
  const auto inSquare = [&](float x, float z) {
    return Vec3(x + random.Range(0.f, 0.5f), random.Range(-1.f, 4.f), z + random.Range(0.f, 0.5f));
  };
  int found = 0;
  for (float z = -31; z < 31; z += 0.5f) {
    for (float x = -31; x < 41; x += 0.5f) {
      for (int ask = 0; ask < 3; ++ask) again.NearestPoint(inSquare(x, z), 5);
      const Vec3 point = inSquare(x, z);
      const std::optional<Vec3> first = once.NearestPoint(point, 5);
      ASSERT_EQ(again.NearestPoint(point, 5), first) << point.x << "," << point.z;
      ASSERT_EQ(again.Contains(point), once.Contains(point)) << point.x << "," << point.z;
      found += first.has_value();
    }
  }
  EXPECT_GT(found, 10000);
}

// Shared corridors could send a walker to and fro between two polygons for ever.
TEST(NavMesh, WalkersWhoAskAgainAtEveryStepArriveWithoutLongDetours) {
  Random random(7);
  NavGeometry geometry = Yard();
  for (int i = 0; i < 25; ++i) {
    const float x = random.Range(-26.f, 24.f), z = random.Range(5.f, 24.f) * (i % 2 ? 1.f : -1.f);
    geometry.blockers.push_back(Slab(x, z, x + 1.5f, z + 1.5f));
  }
  const NavMesh mesh(geometry);
  const Vec3 goal = mesh.NearestPoint({-20, 0, 28}, 5).value();

  std::vector<Vec3> corners;
  for (int walker = 0; walker < 60; ++walker) {
    Vec3 at = mesh.NearestPoint({random.Range(-29.f, 29.f), 0, random.Range(-29.f, 29.f)}, 5).value();
    const float bestCase = at.z > 0 ? Distance(at, goal) : Distance(at, {11, 0, 0}) + Distance({11, 0, 0}, goal);
    constexpr float kStep = 0.15f;
    for (float walked = 0; Distance(at, goal) > 0.2f; walked += kStep) {
      ASSERT_LT(walked, bestCase * 1.3f + 6) << "walker " << walker;
      ASSERT_TRUE(mesh.FindPath(at, goal, corners));
      const auto next = std::ranges::find_if(corners, [&](const Vec3& it) { return Distance(it, at) > 0.2f; });
      ASSERT_NE(next, corners.end());
      at = mesh.NearestPoint(MoveTowards(at, *next, kStep), 0.3f).value();
    }
  }
}

TEST(NavMesh, WithoutGroundNothingIsFound) {
  const NavMesh mesh(NavGeometry{});
  std::vector<Vec3> corners{kOne};
  EXPECT_FALSE(mesh.FindPath(kZero, kOne, corners));
  EXPECT_TRUE(corners.empty());
  EXPECT_FALSE(mesh.NearestPoint(kZero, 500));
  EXPECT_FALSE(mesh.Raycast(kZero, kOne));
}

}  // namespace
}  // namespace emberwick::engine
