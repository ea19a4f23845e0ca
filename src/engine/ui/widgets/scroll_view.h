// A window onto something longer, moved by dragging or by the wheel.
#pragma once

#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace emberwick::engine {

// Scrolls along one axis, glides on after a flick and springs back from beyond its ends. It cuts off its children.
class ScrollArea : public PointerHandler {
 public:
  // How far the content has moved from its top, or from its left.
  float ScrollPosition() const { return m_position; }
  // Kept within the content. Stops any movement.
  void SetScrollPosition(float position);
  // The largest position.
  float ScrollSize() const { return std::max(0.f, ContentLength() - ViewLength()); }
  float ViewLength() const { return GetRect().Size()[Axis()]; }
  // A touch or another scroll ends the movement without calling `done`. With no time it is over inside the call.
  void ScrollTo(float position, Ease ease, float seconds, Delegate<void()> done = {});
  Signal<float>& OnScrolled() { return m_onScrolled; }

  bool ClipsChildren() const override { return true; }
  bool Takes(Gesture gesture, const PointerEvent& event) const override;
  void OnInitializePotentialDrag(const PointerEvent&) override { Stop(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { m_grip.reset(); }
  void OnScroll(const PointerEvent& event) override;
  // Lists `horizontal`.
  void Describe(Fields& fields) override;

 protected:
  int Axis() const { return m_horizontal ? 0 : 1; }
  virtual float ContentLength() const = 0;
  // Shows the content at the present position. Also called every frame, since sizes change without notice.
  virtual void PlaceContent() = 0;
  void OnDisabled() override;

 private:
  void OnLateFrame() override;
  void Glide(float seconds);
  void MoveTo(float position);
  void Stop();
  float Clamped(float position) const { return std::clamp(position, 0.f, ScrollSize()); }
  // The pointer's place along the axis, growing in the direction that raises the position.
  float Along(Vec2 screen) const;

  bool m_horizontal = false;
  float m_position = 0;
  float m_lastFramePosition = 0;
  float m_velocity = 0;
  std::optional<float> m_grip;  // While dragged: the position less the pointer's place.
  Tween m_movement;
  Signal<float> m_onScrolled;
};

// Scrolls one child, which is as long as its rectangle says: give it a size, or a layout with `fit`.
class ScrollView final : public ScrollArea {
 public:
  RectTransform* Content() const { return m_content.Get(); }
  void Describe(Fields& fields) override;

 private:
  float ContentLength() const override { return m_content ? m_content->Size()[Axis()] : 0; }
  void PlaceContent() override;

  Handle<RectTransform> m_content;
};

}  // namespace emberwick::engine
