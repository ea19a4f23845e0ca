// The screen that covers a scene change.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::app {

class UILoadingPanelView : public framework::UIPanelView {
 public:
  UILoadingPanelView() { OnShowSFX.clear(); }
  void SetPer(float progress);
};

class UILoadingPanel : public framework::UIPanelBase<UILoadingPanelView> {
 public:
  UILoadingPanel() : UIPanelBase("UILoadingPanel") { SetIgnoringPushStack(true); }

  // 0 to 1. Does nothing until the template has arrived.
  void SetPer(float progressValue) { View().SetPer(progressValue); }
};

}  // namespace emberwick::app
