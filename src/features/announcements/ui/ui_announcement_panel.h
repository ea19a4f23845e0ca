// The announcement panel: the title, the date and the text of the last announcement, the text in a scroll view as
// tall as it needs.
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::announcements {

class UIAnnouncementPanelView : public framework::UIPanelView {
 public:
  // Below the text, within the scrolled area.
  static constexpr float kContentMargin = 5;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnDispose() override;
};

class UIAnnouncementPanel : public framework::UIPanelBase<UIAnnouncementPanelView> {
 public:
  UIAnnouncementPanel() : UIPanelBase("UIAnnouncementPanel") {}
};

}  // namespace emberwick::announcements
