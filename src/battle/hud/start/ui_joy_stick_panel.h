// Hosts the joystick that steers the team, in battles and in the city.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::battle {

class UIJoyStickPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { SetActive(m_joyStick, false); }

  Handle<engine::Node> m_joyStick;
  Vec3 m_sourcePosition{0};
};

class UIJoyStickPanel : public framework::UIPanelBase<UIJoyStickPanelView> {
 public:
  UIJoyStickPanel() : UIPanelBase("UIJoyStickPanel") {}
};

}  // namespace emberwick::battle
