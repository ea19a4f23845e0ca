// A world with a root canvas whose units are the screen's pixels, and a pointer to work it with.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/display/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/world_test.h"

namespace emberwick::engine {

class UITest : public WorldTest {
 protected:
  // The members, root among them, exist before this body runs. Components are registered before a
  // test reads a template that names them, and the size is set anew because some tests change it.
  UITest() {
    RegisterUIComponents(world.Components());
    Screen::SetSize(1080, 1920);
    auto* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    root->AddComponent<Canvas>()->SetUICamera(camera);
  }

  Node* Make(std::string_view text) {
    Node* node = Template::FromText(text)->Instantiate(root);
    world.StepFrames();
    return node;
  }
  // The name must exist below the root and its node must carry a T, as neither pointer is tested.
  template <class T = RectTransform>
  T& Get(std::string_view name) {
    return *root->FindByName(name)->GetComponent<T>();
  }
  std::string NameAt(Vec2 screen) {
    const Node* hit = UISystem::Instance().HitTest(screen);
    return hit ? hit->Name() : "";
  }

  // Each event gets its own step of the world, so a press is handled before the move or release
  // that follows.
  void Send(InputEvent event) {
    Input::Instance().Push(std::move(event));
    world.StepFrames();
  }
  void Tap(std::string_view name) { Drag(Get(name).ScreenCenter(), Vec2(0)); }
  // Comes to rest before letting go, so that nothing glides on.
  void Drag(Vec2 from, Vec2 by) {
    Send({InputEvent::Type::PointerDown, from});
    Send({InputEvent::Type::PointerMove, from + by});
    world.StepSeconds(0.5);
    Send({InputEvent::Type::PointerUp, from + by});
  }

  Node* root = Node::Create("Root");
};

// The distances of both corners together must stay below a tenth of a pixel, which leaves room for
// rounded expectations such as -341.33.
inline void ExpectRect(const RectTransform& rect, Vec2 min, Vec2 max) {
  const Rect actual = rect.ScreenRect();
  EXPECT_LT(glm::distance(actual.min, min) + glm::distance(actual.max, max), 0.1f)
      << rect.GetNode()->Name() << " is at " << actual.min.x << "," << actual.min.y << " to " << actual.max.x << ","
      << actual.max.y;
}

}  // namespace emberwick::engine
