// A rectangle that can be tapped.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace emberwick::engine {

class Button : public Selectable {
 public:
  // Every listener is called, in order, even when an earlier one hides the screen.
  Signal<>& OnClick() { return m_onClick; }

  void OnPointerClick(const PointerEvent&) override {
    if (Interactable()) m_onClick.Emit();
  }

 private:
  Signal<> m_onClick;
};

}  // namespace emberwick::engine
