/*
 * Checks for each shipped scene that the camera cannot see past the ground, wherever the team
 * stands. The team is put on the corners of the walkable ground, the camera follows, and rays
 * through the four screen corners must land on the ground's mesh at several screen shapes.
 */
#include <gtest/gtest.h>

#include "app/registries.h"
#include "engine/navigation/nav_shapes.h"
#include "engine/render/camera.h"
#include "engine/render/display/screen.h"
#include "engine/render/follow_camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace emberwick::app {
namespace {

class Landscape : public WorldTest, public testing::WithParamInterface<const char*> {
 protected:
  // The screen size outlives a test, so the size noted when the fixture was built is put back.
  ~Landscape() override { engine::Screen::SetSize(ToInt(m_screenBefore.x), ToInt(m_screenBefore.y)); }

 private:
  Vec2 m_screenBefore = engine::Screen::Size();
};

// The ground's rim is ragged, and trees lean out over it.
Rect GroundOf(const engine::Node& scene) {
  constexpr float kRagged = 2;
  // Shrinks the mesh's bounds by 2 on each side in x and z: a ground from -50 to 50 counts from
  // -48 to 48.
  const engine::Bounds& bounds = scene.GetComponent<engine::MeshRenderer>()->GetMesh()->bounds;
  return {Vec2(bounds.min.x, bounds.min.z) + kRagged, Vec2(bounds.max.x, bounds.max.z) - kRagged};
}

TEST_P(Landscape, NeverShowsTheEdgeOfTheWorld) {
  RegisterGameClasses(world);
  ASSERT_TRUE(world.Assets().Open());
  const engine::Node& scene = *world.Assets().Require<engine::Template>(GetParam())->Instantiate();
  const auto* camera = engine::Node::Create("Camera")->AddComponent<engine::Camera>();
  const engine::NavGeometry walkable = engine::NavGeometryOf(scene);
  ASSERT_FALSE(walkable.ground.empty());

  for (const Vec3 corner : walkable.ground.front()) {
    engine::Node* team = engine::Node::Create("Team");
    team->SetPosition(corner);
    scene.GetComponentInChildren<engine::VirtualCamera>()->SetFollow(team);
    // The camera needs a frame to move to the new team before rays are cast through it.
    world.StepFrames();
    for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
      engine::Screen::SetSize(ToInt(screen.x), ToInt(screen.y));
      for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const auto [origin, direction] = camera->ScreenPointToRay(screen * share);
        // Follows the ray down to height 0. From a height of 20 with a direction of -0.5 the
        // quotient is -40, so subtracting it goes 40 lengths forward.
        const Vec3 seen = origin - direction * (origin.y / direction.y);
        EXPECT_TRUE(GroundOf(scene).Contains({seen.x, seen.z})) << seen.x << ", " << seen.z;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Landscape,
                         testing::Values("MainCity", "Meadow", "MeadowLane", "Marsh", "MarshLane", "Frost", "FrostLane",
                                         "MarshCrossing", "FrostKeep"));

}  // namespace
}  // namespace emberwick::app
