/*
 * Checks where cameras stand and what they see, how enabled renderers are ordered, how a line
 * becomes a mesh, and how input events turn into state. The tests build nodes from template text
 * or by hand, step the world, then compare positions, screen points or lists with values worked
 * out beforehand. Rigs and input are read only after a frame has stepped, because that is when
 * they take up what was set or pushed. The conversions and the line mesh are read straight away.
 */
#include "engine/render/camera.h"

#include "engine/render/display/input.h"
#include "engine/render/display/screen.h"
#include "engine/render/follow_camera.h"
#include "engine/render/line_drawer.h"
#include "engine/render/orbit_camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/shapes/mesh_builder.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

// Components are registered before any test body runs, so that template text can name them, as in
// "+Camera". The conversion test relies on the 400 by 800 screen, whose middle is 200,400.
class CameraTest : public WorldTest {
 protected:
  CameraTest() {
    RegisterRenderComponents(world.Components());
    Screen::SetSize(400, 800);
  }
};

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
  for (const char* text : {"Eye pos=1,9,-8 rot=50,20,0 +Camera", "Eye pos=1,9,-8 rot=50,20,0 +Camera orthographic"}) {
    const Camera& camera = *Template::FromText(text)->Instantiate()->GetComponent<Camera>();
    // Given in the camera's own space: 1 to its right, 2 above and 10 ahead. On screen it must
    // therefore lie right of and above the middle, with its depth of 10 as z, however the camera
    // is turned.
    const Vec3 point = camera.GetNode()->TransformPoint({1, 2, 10});
    const Vec3 screen = camera.WorldToScreenPoint(point);
    EXPECT_GT(screen.x, 200);
    EXPECT_GT(screen.y, 400);
    EXPECT_NEAR(screen.z, 10, 1e-4);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 1e-4);

    const ViewRay ray = camera.ScreenPointToRay(screen);
    // The cross product is zero when the point lies on the ray's line, so this holds wherever
    // along that line the ray begins.
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3);
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and scaling by half the size gives
    // pixels, so 0,0 becomes 200,400.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) * Vec2(200, 400), Vec2(screen)), 0.01f);
  }
}

TEST_F(CameraTest, RenderersStayInTheOrderTheyWereEnabledWhateverLeavesBetween) {
  std::vector<Node*> nodes;
  for (const char* name : {"a", "b", "c", "d", "e"}) nodes.push_back(Node::Create(name));
  for (size_t i = 0; i < 4; ++i) nodes[i]->AddComponent<SpriteRenderer>();
  const auto order = [] {
    std::string names;
    for (const Renderer* renderer : RenderSystem::Instance().Renderers()) {
      // The list can hold null places, which have no name to add.
      if (renderer) names += renderer->GetNode()->Name();
    }
    return names;
  };
  nodes[1]->SetActive(false);
  nodes[4]->AddComponent<SpriteRenderer>();
  nodes[1]->SetActive(true);
  // Enabling again counts as new: "b" left "abcd", "e" joined behind "d", and "b" came back last.
  EXPECT_EQ(order(), "acdeb");

  // Once most have left, the list holds only those that stay, still in their order.
  for (Node* node : {nodes[0], nodes[2], nodes[3]}) node->SetActive(false);
  EXPECT_EQ(order(), "eb");
  EXPECT_EQ(RenderSystem::Instance().Renderers().size(), 2u);
}

TEST_F(CameraTest, FollowRigJumpsToANewTargetThenTrailsIt) {
  Node* scene = Template::FromText(R"(
Scene
  Eye +Camera
  Hero pos=5,0,5
  Rig rot=90,0,0 +VirtualCamera follow=Hero +CameraFraming distance=10)")
                    ->Instantiate();
  const Node& eye = *scene->Find("Eye");
  world.StepFrames();
  // Turned 90 degrees down, the rig stands 10 above the hero at 5,0,5. The first frame already
  // puts the eye there, with no trailing.
  EXPECT_LT(Distance(eye.Position(), {5, 10, 5}), 1e-3);

  scene->Find("Hero")->SetPosition({9, 0, 5});
  world.StepFrames();
  // One frame covers only part of the 4 units to the hero's new place; two seconds bring the eye
  // within a hundredth of it.
  EXPECT_GT(eye.Position().x, 5.1f);
  EXPECT_LT(eye.Position().x, 6);
  world.StepSeconds(2);
  EXPECT_LT(Distance(eye.Position(), {9, 10, 5}), 1e-2);
}

TEST_F(CameraTest, AnOrbitKeepsItsDistanceAndLooksAtItsTargetFromItsAngles) {
  Node* target = Node::Create("target");
  target->SetPosition({1, 0, 2});
  auto* orbit = Node::Create("eye")->AddComponent<OrbitCamera>();
  orbit->SetTarget(target);
  orbit->SetDistance(3);
  orbit->SetTargetOffset({0, 1, 0});
  // The target's 1,0,2 plus the offset 0,1,0.
  const Vec3 focus{1, 1, 2};
  // Each place is the focus less 3 along the view: yaw 90 looks along x, so 1 - 3 = -2, and pitch
  // 90 looks down, so y is 1 + 3 = 4.
  const struct {
    float pitch, yaw;
    Vec3 place;
  } kCases[] = {{0, 0, {1, 1, -1}}, {0, 90, {-2, 1, 2}}, {90, 0, {1, 4, 2}}};
  for (const auto& one : kCases) {
    orbit->SetAngles(one.pitch, one.yaw);
    world.StepFrames();
    const Node& eye = *orbit->GetNode();
    EXPECT_LT(Distance(eye.Position(), one.place), 1e-4f) << one.pitch << " " << one.yaw;
    EXPECT_LT(Distance(eye.Position() + eye.Forward() * 3.f, focus), 1e-4f);
  }
  // It follows the target as it moves.
  target->SetPosition({5, 0, 2});
  // The last case's angles still hold, so the eye is straight above the target and shares its x.
  world.StepFrames();
  EXPECT_NEAR(orbit->GetNode()->Position().x, 5, 1e-4f);
}

TEST_F(CameraTest, ALineDrawerMakesOnePieceForEachStepBetweenDistinctPoints) {
  auto* line = Node::Create("line")->AddComponent<LineDrawer>();
  // The test adds no renderer itself; the line drawer brings its own.
  auto* renderer = line->GetNode()->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->GetMesh()->vertices.empty());
  line->SetWidth(0.1f);
  // Four points make three steps, but the first has no length, so two pieces remain.
  line->SetPoints({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
  const Mesh& mesh = *renderer->GetMesh();
  const size_t perPiece = BuildMesh(Outline::Parse("box size=1"), nullptr).vertices.size();
  EXPECT_EQ(mesh.vertices.size(), 2 * perPiece);
  // Pieces reach half the width, 0.05, past the outermost points.
  EXPECT_NEAR(mesh.bounds.min.x, -0.05f, 1e-4f);
  EXPECT_NEAR(mesh.bounds.max.x, 4.05f, 1e-4f);
  EXPECT_NEAR(mesh.bounds.max.y, 3.05f, 1e-4f);
  line->SetPoints({});
  EXPECT_TRUE(renderer->GetMesh()->vertices.empty());
}

using InputTest = WorldTest;

TEST_F(InputTest, AnEventShowsForOneFrameAndWhatItHoldsStays) {
  Input& input = Input::Instance();
  input.Push({.type = InputEvent::Type::PointerDown, .position = {3, 4}});
  input.Push({.type = InputEvent::Type::KeyDown, .key = Key::Z});
  // A pushed event changes nothing until the next frame.
  EXPECT_FALSE(input.IsPointerHeld());
  world.StepFrames();
  EXPECT_TRUE(input.WasKeyPressed(Key::Z));
  world.StepFrames();
  EXPECT_TRUE(input.Events().empty());
  EXPECT_TRUE(input.IsPointerHeld() && input.IsKeyHeld(Key::Z));
  EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));
}

TEST_F(InputTest, HeldKeysMakeAxesAndThePointerItsDeltaForTheFrame) {
  Input& input = Input::Instance();
  // Letters and arrows feed the same axes, and opposite keys cancel: A gives -1 and Right +1, so
  // 0.
  const struct {
    std::vector<Key> held;
    float horizontal, vertical;
  } kCases[] = {{{}, 0, 0},
                {{Key::W}, 0, 1},
                {{Key::Down, Key::D}, 1, -1},
                {{Key::A, Key::Right}, 0, 0},
                {{Key::Left, Key::S, Key::W}, -1, 0}};
  for (const auto& one : kCases) {
    // Held keys outlast a frame, so all eight are released first, or one case would leak into the
    // next.
    for (const Key key : {Key::A, Key::D, Key::W, Key::S, Key::Left, Key::Right, Key::Up, Key::Down}) {
      input.Push({.type = InputEvent::Type::KeyUp, .key = key});
    }
    for (const Key key : one.held) input.Push({.type = InputEvent::Type::KeyDown, .key = key});
    world.StepFrames();
    EXPECT_EQ(input.HorizontalAxis(), one.horizontal);
    EXPECT_EQ(input.VerticalAxis(), one.vertical);
  }

  // Without a motion of its own an event moves by its position; a locked cursor reports only its motion.
  input.Push({.type = InputEvent::Type::PointerMove, .position = {10, 10}});
  world.StepFrames();
  input.Push({.type = InputEvent::Type::PointerMove, .position = {14, 7}});
  input.Push({.type = InputEvent::Type::PointerMove, .position = {20, 7}});
  world.StepFrames();
  // The frame's moves add up from 10,10: 4 + 6 = 10 across and -3 + 0 = -3 in y.
  EXPECT_EQ(input.PointerDelta(), Vec2(10, -3));
  input.SetCursorLocked(true);
  // The position repeats the last one, so the delta can only come from the motion.
  input.Push({.type = InputEvent::Type::PointerMove, .position = {20, 7}, .motion = {-5, 2}});
  world.StepFrames();
  EXPECT_EQ(input.PointerDelta(), Vec2(-5, 2));
  EXPECT_TRUE(input.IsCursorLocked());
  // A frame without events brings the delta back to zero.
  world.StepFrames();
  EXPECT_EQ(input.PointerDelta(), Vec2(0, 0));
}

}  // namespace
}  // namespace emberwick::engine
