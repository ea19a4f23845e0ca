/*
 * Returns the joystick to the position recorded in OnInit on every show, then fades it in from
 * transparent over 0.3 seconds.
 */
#include "battle/hud/start/ui_joy_stick_panel.h"

#include "engine/ui/ui_tweens.h"

namespace emberwick::battle {

void UIJoyStickPanelView::OnInit() {
  m_joyStick = GetObject("JoyStick");
  m_sourcePosition = m_joyStick->Position();
}

void UIJoyStickPanelView::OnShow() {
  m_joyStick->SetActive(true);
  m_joyStick->SetPosition(m_sourcePosition);
  auto& group = *m_joyStick->GetComponent<engine::CanvasGroup>();
  group.SetAlpha(0);
  TweenAlpha(group, 1, 0.3f);
}

}  // namespace emberwick::battle
