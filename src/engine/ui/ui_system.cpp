/*
 * Routes each frame's input events to the nodes beneath them, and repeats the layouts until they
 * settle. The constructor hooks both jobs to the world's phases, and each fits the canvases to
 * their cameras first, so that hits and places are worked out from current rectangles. Open
 * dropdowns are tracked through weak handles, and dead ones are dropped whenever a list opens or
 * closes.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/widgets/dropdown.h"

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

// Passes and sorted canvases are walked backwards, so what is drawn last is asked first and the
// first hit wins.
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
  // Each event is hit-tested only after the ones before it were routed, so it meets whatever they
  // showed or hid.
  for (const InputEvent& event : Input::Instance().Events()) m_pointer.Route(event, HitTest(event.position));
  m_pointer.UpdateSelected();
}

void UISystem::LayOut() {
  FitCanvases();
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxLayoutPasses; ++pass) {
    changed = false;
    // The |= calls Arrange on every layout; a short-circuiting || would skip the rest of the pass
    // after the first change.
    for (Layout* layout : m_layouts) changed |= layout->Arrange();
  }
}

void UISystem::ListOpened(Dropdown& dropdown) {
  std::erase_if(m_openLists, [](const Handle<Dropdown>& open) { return !open; });
  m_openLists.emplace_back(&dropdown);
}

void UISystem::ListClosed(Dropdown& dropdown) {
  std::erase_if(m_openLists, [&](const Handle<Dropdown>& open) { return !open || open.Get() == &dropdown; });
}

void UISystem::CloseListsOutside(const Node& shown) {
  const auto within = [&shown](const Node* node) {
    for (; node; node = node->Parent()) {
      if (node == &shown) return true;
    }
    return false;
  };
  // Closing one takes it off the list.
  for (const Handle<Dropdown>& open : std::vector(m_openLists)) {
    if (open && !within(open->GetNode())) open->Close();
  }
}

}  // namespace emberwick::engine
