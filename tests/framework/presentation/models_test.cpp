#include <fmt/format.h>

#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/presentation/camera/camera_mgr.h"
#include "framework/presentation/models/animator_event_dispatcher.h"
#include "framework/presentation/models/ui_3d_display.h"
#include "framework/presentation/models/ui_3d_display_camera.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/presentation_components.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using engine::Node;
using testing::ElementsAre;

class ModelsTest : public FrameworkTest {
 protected:
  ModelsTest() {
    engine::RegisterRenderComponents(world.Components());
    engine::RegisterUIComponents(world.Components());
    RegisterPresentationComponents(world.Components());
    AddTemplate("Chest", kChest);
  }

  static Node* Make(std::string_view text) { return engine::Template::FromText(text)->Instantiate(); }
  static UI3DDisplay* MakeDisplay(std::string_view size) {
    return Make(fmt::format("Stage size={} +RawImage +UI3DDisplay displayCamera=Eye\n  Eye +Camera\n", size))
        ->GetComponent<UI3DDisplay>();
  }
  static void BeginDrawing(const UI3DDisplay& display) {
    engine::RenderSystem::Instance().BeginCameraRendering.Emit(*display.DisplayCamera());
  }

  static constexpr char kChest[] =
      "Chest +SceneActorAttach attachPoints=Lid\n"
      "  Box +SpriteRenderer order=3\n"
      "  Lid +SpriteRenderer order=7\n"
      "  Glow active=false +SpriteRenderer\n";
  Object owner;
};

TEST_F(ModelsTest, TheCameraClosesOnlyPartOfTheGap) {
  Make("SceneCamera +Camera\n");
  Make("UIRoot\n  UICamera +Camera\n  UICamera2 +Camera\n  UICamera3 +Camera\n");
  CameraMgr& cameras = CameraMgr::Instance();
  cameras.InitCamera();
  EXPECT_THAT(cameras.SceneCamera()->Stack(),
              ElementsAre(cameras.UICamera(), cameras.UICamera2(), cameras.UICamera3()));

  Node* rig = Make("Rig +VirtualCamera +CameraFraming\n");
  auto* framing = rig->GetComponent<engine::CameraFraming>();
  framing->SetCameraDistance(10);
  cameras.SetVirtualCamera(rig->GetComponent<engine::VirtualCamera>());
  cameras.SetDistance(15, 4.5f);
  for (int i = 0; i < 400; ++i) {
    Frames();
    cameras.Update();
  }
  EXPECT_NEAR(framing->CameraDistance(), 13.17f, 0.02f);
  cameras.SetDistance(20, 0);
  cameras.Update();
  EXPECT_FLOAT_EQ(framing->CameraDistance(), 20);
}

TEST_F(ModelsTest, ADisplayedModelIsOnItsOwnLayerUntilItIsReplaced) {
  UI3DDisplay* display = MakeDisplay("300,400");
  EXPECT_FALSE(display->DisplayCamera()->IsEnabled());
  Node* model = Make(kChest);
  model->Find<engine::Renderer>("Lid")->SetEnabled(false);
  const auto layers = [model] {
    return std::vector{model->Child(0)->Layer(), model->Child(1)->Layer(), model->Child(2)->Layer()};
  };
  constexpr int kShown = engine::kDisplayLayer;

  display->DisplayPerspectiveWithOffset(model, {0, 1, 0}, {0, 0, 5}, {0, 180, 0});
  EXPECT_EQ(display->DisplayCamera()->GetNode()->LocalPosition(), Vec3(0, 1, 5));
  BeginDrawing(*display);
  EXPECT_THAT(layers(), ElementsAre(kShown, 0, 0));
  model->Find("Glow")->SetActive(true);
  BeginDrawing(*display);
  EXPECT_THAT(layers(), ElementsAre(kShown, 0, kShown));

  display->DisplayPerspectiveSimple(Make(kChest), kZero, kZero);
  BeginDrawing(*display);
  EXPECT_THAT(layers(), ElementsAre(0, 0, 0));
}

// A shown picture is sampled sharp, and gets its own bias back once, also when two parts of the model share it.
TEST_F(ModelsTest, ADisplayedModelsPicturesAreSharpUntilItIsReplaced) {
  UI3DDisplay* display = MakeDisplay("300,400");
  const engine::TexturePtr picture = engine::Texture::FromBitmap(engine::Bitmap(4, 4));
  picture->SetMipMapBias(0.5f);
  Node* model = Make(kChest);
  for (const char* part : {"Box", "Lid"}) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = picture;
    model->Find<engine::SpriteRenderer>(part)->SetSprite(sprite);
  }
  display->DisplayPerspectiveSimple(model, kZero, kZero);
  BeginDrawing(*display);
  EXPECT_EQ(picture->MipMapBias(), UI3DDisplayRecord::kDisplayMipMapBias);
  BeginDrawing(*display);
  EXPECT_EQ(picture->MipMapBias(), UI3DDisplayRecord::kDisplayMipMapBias);

  display->DisplayPerspectiveSimple(Make(kChest), kZero, kZero);
  EXPECT_EQ(picture->MipMapBias(), 0.5f);
  // Released by hand, a record puts nothing back a second time when it goes.
  auto* record = model->Find("Box")->AddComponent<UI3DDisplayRecord>();
  record->Remember(*model->Find<engine::SpriteRenderer>("Box"), display->DisplayCamera()->GetNode());
  record->Release();
  picture->SetMipMapBias(2);
  record->DestroyComponent();
  Frames();
  EXPECT_EQ(picture->MipMapBias(), 2);
}

TEST_F(ModelsTest, ADisplayTurnsWithADragAndHoldsATextureOnlyWhileItShows) {
  UI3DDisplay* display = MakeDisplay("3000,1000");
  Node* model = Make(kChest);
  display->DisplayOrthographicSimple(model, kZero, kZero);
  Frames(1, 0.05);
  display->OnDrag({.delta = {20, 0}});
  EXPECT_NEAR(std::atan2(model->Forward().x, model->Forward().z) * kRadToDeg, -10, 1e-3);

  display->GetNode()->SetActive(false);
  EXPECT_EQ(display->DisplayCamera()->Target(), nullptr);
  display->GetNode()->SetActive(true);
  EXPECT_EQ(display->DisplayCamera()->PixelSize(), Vec2(1800, 600));
}

TEST_F(ModelsTest, ASpriteModelLoadsOncePerNameAndLiftsItsSprites) {
  std::string log;
  const auto note = [&](char name) {
    return Delegate<void(bool)>{&owner, [&log, name](bool ok) { log += ok ? name : '!'; }};
  };
  Node* parent = Make("Slot layer=UI\n");
  UISpriteRenderModel model;
  model.Create("Chest", parent, note('a'));
  model.Create("Chest", parent, note('x'));
  Frames();
  model.SetOrderLayerByBase(50);
  model.SetOrderLayerByBase(100);
  EXPECT_EQ(parent->Find<engine::Renderer>("Chest/Lid")->SortingOrder(), 107);
  EXPECT_EQ(model.GetAttachPoint(0), parent->Find("Chest/Lid"));
  EXPECT_EQ(model.GetAttachPoint(0)->Layer(), engine::kUILayer);
  EXPECT_EQ(model.GetAttachPoint(-1), model.Model());

  model.Create("Chest", parent, note('b'), true);
  Frames();
  model.Create("", parent);
  EXPECT_EQ(parent->ChildCount(), 0);
  model.Create("Chest", parent, note('x'));
  Frames();
  EXPECT_EQ(parent->ChildCount(), 0);
  model.Create("Chest", parent, note('c'), true);
  Frames();
  model.Create("Nothing", parent, note('d'));
  Frames();
  EXPECT_FALSE(model.IsLoaded());
  TakeErrors();

  model.Create("Chest", parent, note('x'));
  parent->Destroy();
  Frames();
  EXPECT_EQ(log, "abc!");
  EXPECT_EQ(world.NodeCount(), 0u);
}

TEST_F(ModelsTest, StateEventsReachListenersInOrderAndWaitersOnce) {
  Node* figure = Node::Create();
  auto* animator = figure->AddComponent<engine::Animator>();
  auto* dispatcher = figure->AddComponent<AnimatorEventDispatcher>();
  std::string log;
  const auto note = [&](std::string name) {
    return SignalDelegate{&owner, [&log, name](const std::string& parameter, const auto&) { log += name + parameter; }};
  };
  dispatcher->WaitEvent("land", note("a"));
  const SignalHandle handle = dispatcher->ListenEvent("land", note("b"));
  dispatcher->WaitEvent("land", note("c"));
  const engine::Wait landed = dispatcher->WaitEvent("land");

  animator->StateEventRaised.Emit({"Land", "0"}, {});
  EXPECT_FALSE(landed.condition());
  animator->StateEventRaised.Emit({"land", "1"}, {});
  animator->StateEventRaised.Emit({"land", "2"}, {});
  handle.Dispose();
  handle.Dispose();
  animator->StateEventRaised.Emit({"land", "3"}, {});
  EXPECT_EQ(log, "a1b1c1b2");
  EXPECT_TRUE(landed.condition());
}

}  // namespace
}  // namespace emberwick::framework
