#include "engine/navigation/navigation.h"

#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "engine/scene/template.h"
#include "framework/presentation/navigation/rvo_manager.h"
#include "framework/presentation/navigation/scene_map.h"
#include "support/world_test.h"

namespace emberwick::framework {
namespace {

using testing::ElementsAre;

class PathFindingTest : public WorldTest {
 protected:
  ~PathFindingTest() override { TearDownSingletons(); }
};

TEST_F(PathFindingTest, AnUnreachablePlaceGivesNoCornersRatherThanTheLastOnes) {
  engine::RegisterNavigationComponents(world.Components());
  engine::Template::FromText("Shore +NavGround size=10\n  Isle pos=20,0,0 +NavGround size=10")->Instantiate();
  EXPECT_THAT(SceneMap::FindMapPath(kZero, {3, 0, 0}), ElementsAre(kZero, Vec3(3, 0, 0)));
  EXPECT_THAT(SceneMap::FindMapPath(kZero, {20, 0, 0}), ElementsAre());
}

TEST_F(PathFindingTest, TheGridWalksThroughCellCentresAndLeavesABlockedStart) {
  KNavPath path;
  path.InitNav();
  path.ChangeNavigationMode(ENavPathMode::AStart);
  auto& grid = dynamic_cast<CustomNavgation&>(path.NavPath());
  for (const float x : {6.f, 11.f, 16.f}) grid.SetGridType(x, 1, GridCellType::Way);

  ASSERT_TRUE(path.CalculatePath({6, 9, 1}, {16, 9, 1}));
  path.ChangeNavigationMode(ENavPathMode::AStart);
  EXPECT_THAT(path.GetCorners(), ElementsAre(Vec3(6, 0, 1), Vec3(12.5, 0, 2.5), Vec3(16, 9, 1)));

  const console::Capture log;
  EXPECT_TRUE(path.CalculatePath({1, 0, 1}, {16, 0, 1}));
  EXPECT_THAT(log.Errors(), ElementsAre(testing::StartsWith("起始点Block: ox:0 oy:0 no:1 ny:0")));
  EXPECT_FALSE(path.CalculatePath({6, 0, 1}, {99, 0, 1}));
  EXPECT_THAT(path.GetCorners(), ElementsAre());
}

TEST_F(PathFindingTest, TwoAvoidingAgentsPassEachOtherAndStopAtTheirTargets) {
  RVOManager& manager = RVOManager::Instance();
  manager.InitRVO();
  const auto walker = [&](float x) {
    engine::Node* node = engine::Node::Create();
    node->AddComponent<ROVAgent>()->SetNavTarget({-x, 0, 0});
    manager.CreatAgent(*node, {x, 0});
    return node;
  };
  const engine::Node *a = walker(-8), *b = walker(8);
  for (int step = 0; step < 200; ++step) {
    manager.UpdateTick();
    world.StepFrames();
    ASSERT_GT(Distance(a->Position(), b->Position()), 1.8) << step;
  }
  EXPECT_LE(Distance(a->Position(), {8, 0, 0}), 1);
  EXPECT_LE(Distance(b->Position(), {-8, 0, 0}), 1);
}

}  // namespace
}  // namespace emberwick::framework
