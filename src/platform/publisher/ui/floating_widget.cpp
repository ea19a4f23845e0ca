/*
 * Moves a node in its parent's local space, either by drag or by glide. A drag sets the position
 * straight from the pointer, held within the parent's bounds. Its end calls StartSnap, which picks
 * a target on one side and sets isMoving, and OnFrame then glides there until GlideStep reports
 * arrival.
 */
#include "platform/publisher/ui/floating_widget.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::platform::publisher {

// With a parent from -500 to 500 and a panel from -50 to 50 the targets are -500 and 500, so half
// the panel hangs outside. An x of 0 goes right.
float SnapTargetX(float x, const Rect& parent, const Rect& panel) {
  if (x < 0) return parent.min.x - panel.min.x - panel.Width() * 0.5f;
  return parent.max.x - panel.max.x + panel.Width() * 0.5f;
}

// The two bounds of an axis lie the parent's size apart, whatever the panel's size, so std::clamp
// gets them in order.
Vec2 ClampToParent(Vec2 position, const Rect& parent, const Rect& panel) {
  return {std::clamp(position.x, parent.min.x - panel.min.x - panel.Width() * 0.5f,
                     parent.max.x - panel.max.x + panel.Width() * 0.5f),
          std::clamp(position.y, parent.min.y - panel.min.y - panel.Height() * 0.5f,
                     parent.max.y - panel.max.y + panel.Height() * 0.5f)};
}

Vec3 GlideStep(Vec3 position, Vec3 target, float frameSeconds, float moveSpeed, bool& arrived) {
  // At speed 5 a frame of 0.02 s covers a tenth of the way left: 500 becomes 450, then 405. The
  // clamp keeps a frame longer than 0.2 s from overshooting.
  const float t = std::clamp(frameSeconds * moveSpeed, 0.f, 1.f);
  const Vec3 next = position + (target - position) * t;
  arrived = glm::length(target - next) < FloatingWidget::kArrivedDistance;
  return next;
}

bool FloatingWidget::Takes(engine::Gesture gesture, const engine::PointerEvent&) const {
  return gesture == engine::Gesture::Drag;
}

void FloatingWidget::OnCreated() {
  PointerHandler::OnCreated();
  panelRectTransform = GetNode()->GetComponent<engine::RectTransform>();
  if (engine::Node* outer = GetNode()->Parent()) parentRectTransform = outer->GetComponent<engine::RectTransform>();
}

bool FloatingWidget::Geometry(Rect& parent, Rect& panel) const {
  if (!panelRectTransform || !parentRectTransform) return false;
  parent = parentRectTransform->LocalRect();
  panel = panelRectTransform->LocalRect();
  return true;
}

void FloatingWidget::StartSnap() {
  Rect parent, panel;
  if (!Geometry(parent, panel)) return;
  targetPosition = GetNode()->LocalPosition();
  targetPosition.x = SnapTargetX(targetPosition.x, parent, panel);
  isMoving = true;
}

void FloatingWidget::OnFrame() {
  if (!isMoving) return;
  bool arrived = false;
  const float frame = static_cast<float>(Clock::Main().DeltaTime());
  GetNode()->SetLocalPosition(GlideStep(GetNode()->LocalPosition(), targetPosition, frame, moveSpeed, arrived));
  if (arrived) isMoving = false;
}

void FloatingWidget::OnBeginDrag(const engine::PointerEvent& event) {
  isMoving = false;
  originalPanelLocalPosition = GetNode()->LocalPosition();
  if (parentRectTransform) originalLocalPointerPosition = parentRectTransform->ScreenToLocal(event.position);
}

void FloatingWidget::OnDrag(const engine::PointerEvent& event) {
  Rect parent, panel;
  if (!Geometry(parent, panel)) return;
  const Vec2 pointer = parentRectTransform->ScreenToLocal(event.position);
  // Measured from the drag's start, not from the last event, so a pointer that ran past the edge
  // finds the panel under the same grip when it returns.
  const Vec2 moved = Vec2(originalPanelLocalPosition) + (pointer - originalLocalPointerPosition);
  const Vec2 clamped = ClampToParent(moved, parent, panel);
  GetNode()->SetLocalPosition(Vec3(clamped, originalPanelLocalPosition.z));
}

}  // namespace emberwick::platform::publisher
