/*
 * Keeps a toggle's state, the nodes that show it and the rest of its group in agreement, all
 * through Set.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/fields.h"

namespace emberwick::engine {

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("on", m_isOn);
  fields.Add("whenOn", m_shownOn);
  fields.Add("whenOff", m_shownOff);
}

void Toggle::OnCreated() {
  Selectable::OnCreated();
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group the argument is true whatever the state, so Set returns early for the toggle
  // already on.
  if (Interactable()) SetIsOn(!m_isOn || GetNode()->GetComponentInParent<ToggleGroup>());
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(m_isOn, on) == on) return;
  ShowState();
  // Only switching on walks the group, so the nested calls with false go no deeper.
  if (const auto* group = GetNode()->GetComponentInParent<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode()->GetComponentsInChildren<Toggle>()) {
      if (other != this) other->Set(false, notify);
    }
  }
  if (notify) m_onValueChanged.Emit(on);
}

void Toggle::ShowState() {
  if (m_shownOn) m_shownOn->SetActive(m_isOn);
  if (m_shownOff) m_shownOff->SetActive(!m_isOn);
}

}  // namespace emberwick::engine
