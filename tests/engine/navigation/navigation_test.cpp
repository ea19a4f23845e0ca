/*
 * Tests how scene nodes feed the navigation mesh and how agents move over it. The fixture loads
 * one small scene: a square of ground, a round bay at its side, a turned fence and an inactive
 * blocker. Tests ask the global mesh which points can be walked on, then add obstacles or agents,
 * step the world and look at where the nodes ended up.
 */
#include "engine/navigation/navigation.h"

#include <string_view>

#include "engine/scene/template.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

class NavigationTest : public WorldTest {
 protected:
  NavigationTest() {
    RegisterNavigationComponents(world.Components());
    // The ground spans -15 to 15 both ways. The fence is turned by 90 degrees, so its 8 units run
    // along x from -4 to 4, and its thickness covers z from 5.5 to 6.5.
    scene = Template::FromText(R"(
Field
  Ground +NavGround size=30,30
  Bay pos=18,0,0 +NavGround radius=6
  Fence pos=0,0,6 rot=0,90,0 +NavBlocker size=1,8
  Ghost pos=-8,0,-8 active=false +NavBlocker radius=2
)");
    world.LoadScene(*scene);
  }

  static NavAgent* Agent(Vec3 at) {
    Node* node = Node::Create();
    // Placed before the agent is added, so that the agent starts out at this spot and not at the
    // origin.
    node->SetPosition(at);
    return node->AddComponent<NavAgent>();
  }

  AssetPtr<Template> scene;
};

TEST_F(NavigationTest, TheMeshComesAndGoesWithTheSceneAndATemplateGivesTheSame) {
  const NavMesh unloaded(NavGeometryOf(scene->Root()));
  // The point 22,0,5 is about 6.4 from the bay's centre, outside its radius of 6 though inside the
  // square around it. The points at z = 6 and z = 9 would swap answers if the fence's turn were
  // ignored. The last lies under the inactive blocker, which must not count.
  const std::pair<Vec3, bool> cases[] = {
      {{22, 0, 0}, true}, {{22, 0, 5}, false}, {{3, 0, 6}, false}, {{0, 0, 9}, true}, {{-8, 0, -8}, true}};
  for (const auto& [point, walkable] : cases) {
    EXPECT_EQ(Navigation::Mesh().Contains(point), walkable) << point.x << "," << point.z;
    EXPECT_EQ(unloaded.Contains(point), walkable) << point.x << "," << point.z;
  }
  world.LoadScene(*Template::FromText("Empty"));
  EXPECT_TRUE(Navigation::Mesh().IsEmpty());
  // The third point lies inside the line from 4,0 to 0,4, so this outline is not convex.
  EXPECT_ANY_THROW(Template::FromText("Dart +NavGround points=0,0;4,0;1,1;0,4"));
}

TEST_F(NavigationTest, AnObstacleCarvesWhereItComesToStand) {
  auto* gate = Node::Create()->AddComponent<NavObstacle>();
  gate->SetSize(Vec3(2));
  EXPECT_TRUE(Navigation::Mesh().Contains(kZero));
  gate->SetCarving(true);
  EXPECT_FALSE(Navigation::Mesh().Contains(kZero));

  world.StepFrames();
  gate->GetNode()->SetPosition({8, 0, 0});
  // A move is given frames to take effect, whereas switching carving on and destroying the node
  // are expected to show at once.
  world.StepFrames(2);
  EXPECT_TRUE(Navigation::Mesh().Contains(kZero));
  EXPECT_FALSE(Navigation::Mesh().Contains({8, 0, 0}));
  gate->GetNode()->Destroy();
  EXPECT_TRUE(Navigation::Mesh().Contains({8, 0, 0}));
}

TEST_F(NavigationTest, APileBecomesACrowdOnItsOwnSideOfTheFence) {
  std::vector<NavAgent*> horde;
  for (int i = 0; i < 60; ++i) horde.push_back(Agent({0, 0, 4.9}));
  NavAgent *corpse = Agent({0, 0, 4.9}), *portrait = Agent({0, 50, 0});
  corpse->SetEnabled(false);
  world.StepSeconds(0.3);
  // Asked early, before there is time to go round the fence's end 4 units away, so an agent beyond
  // z = 6 would have gone through it.
  for (const NavAgent* one : horde) EXPECT_LT(one->GetNode()->Position().z, 6);
  world.StepSeconds(4);

  for (const NavAgent* one : horde) {
    EXPECT_TRUE(Navigation::Mesh().Contains(one->GetNode()->Position()));
    for (const NavAgent* other : horde) {
      // An assertion, so that the first pair standing too close ends the test instead of reporting
      // up to 3540 of them.
      if (one != other) ASSERT_GT(Distance(one->GetNode()->Position(), other->GetNode()->Position()), 0.8);
    }
  }
  EXPECT_EQ(corpse->GetNode()->Position(), Vec3(0, 0, 4.9));
  EXPECT_EQ(portrait->GetNode()->Position(), Vec3(0, 50, 0));
}

TEST_F(NavigationTest, AnAgentWalksRoundABlockerAndStopsShort) {
  NavAgent* agent = Agent(kZero);
  agent->SetStoppingDistance(1);
  ASSERT_TRUE(agent->SetDestination({0, 0, 12}));
  // The straight way is 12, but the way round the fence's end is about 15.5. At 3.5 a second, the
  // five seconds stepped below are enough to walk it.
  EXPECT_GT(agent->RemainingDistance(), 14);
  world.StepSeconds(1);
  EXPECT_NEAR(glm::length(agent->Velocity()), 3.5, 0.01);
  world.StepSeconds(4);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR(Distance(agent->GetNode()->Position(), {0, 0, 12}), 1, 0.01);
}

// A step handed over waits for the crowd's turn, so that the node moves once in the frame; whatever moves or turns the
// node in the meantime comes later, and keeps its move.
TEST_F(NavigationTest, AStepIsTakenWithTheCrowdUnlessTheNodeWasMovedMeanwhile) {
  const Vec3 east(1, 0, 0), north(0, 0, 1);
  struct Case {
    const char* meanwhile;
    Vec3 to, facing;
  } cases[] = {{"nothing", {-3, 0, 2}, east}, {"moved", {-5, 0, -5}, east}, {"turned", {-3, 0, 2}, north}};
  // Place and facing are overruled separately: a moved node still takes the step's facing, and a
  // turned one still takes its place.
  for (const auto& [meanwhile, to, facing] : cases) {
    NavAgent* agent = Agent({-3, 0, 1});
    Node& node = *agent->GetNode();
    node.SetForward({-1, 0, 0});
    world.StepFrames();
    agent->StepTo({-3, 0, 2}, east);
    EXPECT_EQ(node.Position(), Vec3(-3, 0, 1)) << meanwhile;
    if (meanwhile == std::string_view("moved")) node.SetPosition({-5, 0, -5});
    if (meanwhile == std::string_view("turned")) node.SetForward(north);
    world.StepFrames();
    EXPECT_EQ(node.Position(), to) << meanwhile;
    EXPECT_NEAR(glm::dot(node.Forward(), facing), 1, 1e-5) << meanwhile;
    // The next case starts from the same spot, where an agent left standing would push the new one
    // aside.
    node.Destroy();
  }
}

// Agents leave the crowd while others hold steps, and a leaving one takes the step it holds.
TEST_F(NavigationTest, StepsReachTheirOwnAgentsWhileOthersComeAndGo) {
  std::vector<NavAgent*> row;
  for (int i = 0; i < 6; ++i) row.push_back(Agent({-10 + 3.f * static_cast<float>(i), 0, -5}));
  world.StepFrames();
  for (int round = 0; round < 2; ++round) {
    for (NavAgent* agent : row) agent->StepTo(agent->GetNode()->Position() + Vec3(0, 0, 1), Vec3(0, 0, 1));
    row[2 + round]->SetEnabled(false);
    // No frame has passed yet: switching the agent off is what makes it take its step.
    EXPECT_EQ(row[2 + round]->GetNode()->Position().z, -4.f + static_cast<float>(round));
    world.StepFrames();
    for (const NavAgent* agent : row) EXPECT_EQ(agent->GetNode()->Position().z, -4.f + static_cast<float>(round));
    row[2 + round]->SetEnabled(true);
  }
  row[0]->GetNode()->Destroy();
  row[5]->SetEnabled(false);
  // With no crowd to wait for, a disabled agent moves at once, even to a point where the scene has
  // no ground.
  row[5]->StepTo({20, 0, 20}, Vec3(1, 0, 0));
  EXPECT_EQ(row[5]->GetNode()->Position(), Vec3(20, 0, 20));
}

}  // namespace
}  // namespace emberwick::engine
