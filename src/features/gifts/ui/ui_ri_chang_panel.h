// The daily-activities window: one row of tabs over the cherish gifts, the month card, the growth gifts and the
// passport.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/gifts/gift_pages.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/kit/tab_view.h"
#include "game/red_dots/red_dot_binder.h"

namespace emberwick::gifts {

class RiChangPanelParams : public framework::UIParams {
 public:
  explicit RiChangPanelParams(int32_t viewIndex = kCherishGiftTab) : PanelViewIndex(viewIndex) {}

  int32_t PanelViewIndex;
  // Nothing reads these.
  std::vector<int32_t> panelIntParams;
  std::vector<std::string> panelStringParams;
};

class UIRiChangPanelView : public framework::UIPanelView {
 public:
  // An index outside 0 to 4 is refused with a tip and changes nothing; the passport tab while its passport is closed
  // chooses the cherish gifts instead.
  void SelectSubPanel(int32_t index);
  // The tab that the window comes up on; back to the cherish gifts after every hiding.
  int32_t viewIndex = kCherishGiftTab;

  // The page of a tab, bound or not; null for a tab without one.
  framework::UIPanelView* Page(int32_t index) const;
  int32_t SelectedTab() const { return m_tabs.Selected(); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void ShowPage(int32_t index);

  std::array<Owned<framework::UIPanelView>, kPassportTab + 1> m_pages;
  game::TabHost m_tabs;
  game::RedDotBinder m_redDots;
};

class UIRiChangPanel : public framework::UIPanelBase<UIRiChangPanelView> {
 public:
  UIRiChangPanel() : UIPanelBase("UIRiChangPanel") {}

  void SetParams(const framework::UIParams* params) override;

 private:
  void OnShow() override { m_isShown = true; }
  void OnHide() override;

  // A hiding of a window that was not on screen leaves whatever is there, a battle included.
  bool m_isShown = false;
};

}  // namespace emberwick::gifts
