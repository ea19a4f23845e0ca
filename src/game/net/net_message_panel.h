// The busy overlay that covers the screen while a login connects.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::game {

class UINetMessagePanelView : public framework::UIPanelView {};

class UINetMessagePanel : public framework::UIPanelBase<UINetMessagePanelView> {
 public:
  UINetMessagePanel() : UIPanelBase("UINetMessagePanel") { SetIgnoringPushStack(true); }
};

}  // namespace emberwick::game
