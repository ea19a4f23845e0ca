// The floating account button: dragged by the pointer, it may hang half outside each edge, and on release it glides to
// the nearer side.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::platform::publisher {

// Positions are local to the parent's rectangle; `panel` is the widget's own local rectangle.
float SnapTargetX(float x, const Rect& parent, const Rect& panel);
Vec2 ClampToParent(Vec2 position, const Rect& parent, const Rect& panel);
// One frame of the glide: the new position, and whether it has arrived.
Vec3 GlideStep(Vec3 position, Vec3 target, float frameSeconds, float moveSpeed, bool& arrived);

class FloatingWidget : public engine::PointerHandler {
 public:
  static constexpr float kArrivedDistance = 0.1f;

  bool Takes(engine::Gesture gesture, const engine::PointerEvent&) const override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent&) override { StartSnap(); }

  float moveSpeed = 5;

 protected:
  void OnCreated() override;
  void OnStarted() override { StartSnap(); }
  void OnFrame() override;

 private:
  void StartSnap();
  bool Geometry(Rect& parent, Rect& panel) const;

  // Its own rectangle and its parent's, as they were when it was made.
  Handle<engine::RectTransform> panelRectTransform;
  Handle<engine::RectTransform> parentRectTransform;
  Vec2 originalLocalPointerPosition{0};
  Vec3 originalPanelLocalPosition{0};
  Vec3 targetPosition{0};
  bool isMoving = false;
};

}  // namespace emberwick::platform::publisher
