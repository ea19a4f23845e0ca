// A control that is on or off, alone or as one choice of a group.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace emberwick::engine {

// Of the toggles beneath this node only one is on, and a tap does not switch that one off.
class ToggleGroup final : public Component {};

class Toggle final : public Selectable {
 public:
  bool IsOn() const { return m_isOn; }
  // Tells the listeners when this changes anything.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Signal<bool>& OnValueChanged() { return m_onValueChanged; }

  void OnPointerClick(const PointerEvent&) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override;

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool m_isOn = false;
  Handle<Node> m_shownOn;
  Handle<Node> m_shownOff;
  Signal<bool> m_onValueChanged;
};

}  // namespace emberwick::engine
