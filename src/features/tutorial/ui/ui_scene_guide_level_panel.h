// The city's only menu while guide levels remain: it leads into the next one.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::tutorial {

class UISceneGuideLevelPanelView : public framework::UIPanelView {
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  // Shows the go button, and lets the tutorial point at it.
  void OfferGo();
};

class UISceneGuideLevelPanel : public framework::UIPanelBase<UISceneGuideLevelPanelView> {
 public:
  UISceneGuideLevelPanel() : UIPanelBase("UISceneGuideLevelPanel") {}
};

}  // namespace emberwick::tutorial
