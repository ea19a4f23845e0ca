#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layouts.h"

namespace emberwick::engine {
namespace {

// Widths pass down the tree in one pass, but heights come up one level a pass.
constexpr int kMaxLayoutPasses = 8;

}  // namespace

UISystem& UISystem::Instance() { return World::Current().Service<UISystem>(); }

UISystem::UISystem() {
  World::Current().On(Phase::Input).Add({this, &UISystem::RouteInput});
  World::Current().On(Phase::Layout).Add({this, &UISystem::LayOut});
}

Node* UISystem::HitTest(Vec2 screen) const {
  const auto passes = RenderSystem::Instance().Passes();
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    std::vector<Renderer*> canvases;
    for (Canvas* canvas : m_canvases) {
      if (canvas->GetRect().UICamera() == pass->camera) canvases.push_back(canvas);
    }
    RenderSystem::Sort(canvases, *pass->camera);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
      if (Node* hit = static_cast<Canvas*>(*canvas)->HitTest(screen)) return hit;
    }
  }
  return nullptr;
}

void UISystem::FitCanvases() {
  for (Canvas* canvas : m_canvases) canvas->FitToCamera();
}

void UISystem::RouteInput() {
  FitCanvases();
  for (const InputEvent& event : Input::Instance().Events()) m_pointer.Route(event, HitTest(event.position));
  m_pointer.UpdateSelected();
}

void UISystem::LayOut() {
  FitCanvases();
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxLayoutPasses; ++pass) {
    changed = false;
    for (Layout* layout : m_layouts) changed |= layout->Arrange();
  }
}

}  // namespace emberwick::engine
