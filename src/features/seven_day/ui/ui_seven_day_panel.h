// The seven-day screen: a frame of sub-page tabs over the task board, the only page that the event has.
#pragma once

#include "features/seven_day/ui/ui_seven_day_main_panel.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/tab_view.h"

namespace emberwick::seven_day {

class SevenDayPanelParams : public framework::UIPanelParams {
 public:
  int32_t PanelViewIndex = 0;
  std::vector<int32_t> panelIntParams;
  std::vector<std::string> panelStringParams;
};

class UISevenDayPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t kLastPage = 4;

  void SetParams(const SevenDayPanelParams& params) { viewIndex = params.PanelViewIndex; }
  // Pages 1 to 4 show nothing; any other index but 0 tips that it is still to come.
  void SelectSubPanel(int32_t index);
  UISevenDayMainPanel& Board() { return m_board; }

  int32_t viewIndex = 0;

 private:
  void OnInit() override;
  void OnShow() override { SelectSubPanel(viewIndex); }
  void OnHide() override;
  void OnDispose() override { m_tabs.Dispose(); }
  void ShowSubPanel(int32_t index);

  UISevenDayMainPanel m_board;
  // The board is loaded when its tab is first chosen, once, and shown only if it is still chosen when it arrives.
  game::TabHost m_tabs;
};

class UISevenDayPanel : public framework::UIPanelBase<UISevenDayPanelView> {
 public:
  UISevenDayPanel() : UIPanelBase("UISevenDayPanel") {}

  // Only SevenDayPanelParams choose the page; the main screen's plain parameters are ignored.
  void SetParams(const framework::UIParams* params) override;
  // Hides it and brings the main screen back. Only the player's own leaving does: a logout hides it too.
  static void Close();
};

}  // namespace emberwick::seven_day
