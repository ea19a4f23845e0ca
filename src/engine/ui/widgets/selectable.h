// What buttons and the other controls share: a pressed look and a disabled one.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handler.h"

namespace emberwick::engine {

// While it is held, the whole branch is drawn darker and smaller; while it is not interactable, grey. It still stops
// the pointer then.
class Selectable : public PointerHandler {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  // Drawn grey as if it could not act, though it still answers a tap: for a button that explains why it cannot.
  bool Dimmed() const { return m_dimmed; }
  void SetDimmed(bool dimmed) { m_dimmed = dimmed; }

  void OnPointerDown(const PointerEvent&) override { m_held = m_inside = true; }
  void OnPointerUp(const PointerEvent&) override { m_held = false; }
  void OnPointerEnter(const PointerEvent&) override { m_inside = true; }
  void OnPointerExit(const PointerEvent&) override { m_inside = false; }

  void Restyle(DrawStyle& style) const override;
  // Lists `interactable` and `press`.
  void Describe(Fields& fields) override;

 protected:
  void OnDisabled() override;

  float m_pressedScale = 0.94f;  // 1 leaves out the pressed look.

 private:
  bool m_interactable = true;
  bool m_dimmed = false;
  bool m_held = false;
  bool m_inside = false;
};

}  // namespace emberwick::engine
