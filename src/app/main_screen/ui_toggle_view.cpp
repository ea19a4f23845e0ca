/*
 * Shows one of two nodes, On or Off, and passes taps on either to the owner.
 */
#include "app/main_screen/ui_toggle_view.h"

namespace emberwick::app {

void UIToggleView::Init(engine::Node* root, Delegate<void(bool)> statusHandler) {
  UIViewBase::Init(root);
  for (const char* side : {"On", "Off"}) {
    // Reads m_status at the moment of the tap, not when wired.
    AddUIButtonOnClick(FindGameObject(side), {this, [this, statusHandler] { statusHandler(m_status); }});
  }
}

void UIToggleView::SetStatus(bool isOn) {
  m_status = isOn;
  SetActive(FindGameObject("On"), isOn);
  SetActive(FindGameObject("Off"), !isOn);
}

void UIGameSettingItem::OnInit() {
  // Here the row is the owner, and flips its switch at once.
  m_toggle.Init(GetObject("Toggle"), {this, [this](bool status) { m_toggle.SetStatus(!status); }});
}

}  // namespace emberwick::app
