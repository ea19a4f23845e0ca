// The base of components that answer the pointer, the wheel or the keys.
#pragma once

#include "engine/render/display/input.h"
#include "engine/ui/canvas_element.h"

namespace emberwick::engine {

// Points are screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  // Since the last event.
  Vec2 pressPosition{0};
  float wheel = 0;
};

enum class Gesture { Press, Drag, Wheel };

// A gesture goes to the nearest node, from the one that was hit upwards, with a handler that takes it, and there to
// every handler that does. A drag that goes to another node than the press did ends the press without a click.
class PointerHandler : public CanvasElement {
 public:
  // A drag is asked about once the pointer has moved far enough to tell its direction.
  virtual bool Takes(Gesture gesture, const PointerEvent& event) const { return gesture == Gesture::Press; }

  // Gesture::Press.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // A drag ended over this node.
  virtual void OnDrop(const PointerEvent&) {}

  // Gesture::Drag. The first comes with the press, before it is known whether a drag will follow.
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // Gesture::Wheel.
  virtual void OnScroll(const PointerEvent&) {}

  // The node that was pressed last is the selected one, and gets the keys.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnUpdateSelected() {}
  // Every key press, typed text and input-method change.
  virtual void OnKeyboard(const InputEvent&) {}
  // After that, for an arrow key, Enter and Escape.
  virtual void OnMove() {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}

  std::optional<bool> CatchesPointer() const override { return true; }
};

}  // namespace emberwick::engine
