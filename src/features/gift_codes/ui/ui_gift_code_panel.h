// The gift-code panel: a field for the code and the button that submits it as typed.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::gift_codes {

class UIGiftCodePanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnHide() override;
  void OnDispose() override;
};

class UIGiftCodePanel : public framework::UIPanelBase<UIGiftCodePanelView> {
 public:
  UIGiftCodePanel() : UIPanelBase("UIGiftCodePanel") {}
};

}  // namespace emberwick::gift_codes
