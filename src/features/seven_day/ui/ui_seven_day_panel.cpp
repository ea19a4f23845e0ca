/*
 * Hosts the task board as the single real tab page, and turns the opening parameters into a page
 * choice. SetParams only stores the index, which OnShow reads, so parameters have to arrive before
 * the panel is shown.
 */
#include "features/seven_day/ui/ui_seven_day_panel.h"

#include "framework/presentation/ui/ui_mgr.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::seven_day {

void UISevenDayPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, [] { UISevenDayPanel::Close(); }});
  m_tabs.Init(GetObject("TabMenuRoot"), GetObject("TabPanelContainter"), {{&m_board, "UISevenDayMainPanel"}},
              game::TabHost::LoaderOf(*this), {this, &UISevenDayPanelView::ShowSubPanel});
  m_tabs.OnTab({this, &UISevenDayPanelView::SelectSubPanel});
}

void UISevenDayPanelView::SelectSubPanel(int32_t index) {
  // Indexes 0 to 4 pass; 5 or -1 gives the tip. OnHide therefore gives its -1 to m_tabs directly.
  if (index < 0 || index > kLastPage) return game::ShowTip("tips_dev_progress");
  m_tabs.Select(index);
}

void UISevenDayPanelView::ShowSubPanel(int32_t index) {
  if (index == 0) m_board.Show();
}

void UISevenDayPanelView::OnHide() {
  // Later openings without parameters start at the board again.
  viewIndex = 0;
  // Chooses no page, so that a board still on its way stays hidden when it comes.
  m_tabs.Select(-1);
}

void UISevenDayPanel::SetParams(const framework::UIParams* params) {
  if (const auto* own = dynamic_cast<const SevenDayPanelParams*>(params)) View().SetParams(*own);
}

void UISevenDayPanel::Close() {
  framework::UIMgr::Instance().HidePanel<UISevenDayPanel>();
  framework::UIMgr::Instance().ShowPanel("UIMainPanel");
}

}  // namespace emberwick::seven_day
