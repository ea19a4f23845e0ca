/*
 * Hosts several gift pages under one row of tabs. The view owns the pages, while the tab host
 * loads their templates and calls ShowPage. Both the opening tab and later taps go through
 * SelectSubPanel, which applies the range and passport checks. When the window is hidden, the
 * panel brings back the main screen.
 */
#include "features/gifts/ui/ui_ri_chang_panel.h"

#include <utility>

#include "framework/presentation/ui/ui_mgr.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::gifts {
namespace {

constexpr char kCherishTabRedDot[] = "MAIN_UI_ACTIVITY|CHERISH_GIFT_TAG";
constexpr char kPassportTabRedDot[] = "MAIN_UI_ACTIVITY|PASSPORT_TAG";

// The tab table: each tab's template, in the order of the tab buttons.
constexpr const char* kPageTemplates[] = {"UICherishGiftPanel", "MonthCardPanel", "UIGrowthGiftPanel",
                                          "UIPassportPanel"};

}  // namespace

void UIRiChangPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, [] { framework::UIMgr::Instance().HidePanel<UIRiChangPanel>(); }});
  // The order must match kPageTemplates, because the loop below pairs page and template by index.
  // The host receives raw pointers, so m_pages has to keep the pages alive while it uses them.
  m_pages = {MakeCherishGiftPage(), MakeMonthCardPage(), MakeGrowthGiftPage(), MakePassportPage()};
  std::vector<game::TabHost::Page> pages;
  for (size_t index = 0; index < m_pages.size(); ++index)
    pages.push_back({m_pages[index].get(), kPageTemplates[index]});
  m_tabs.Init(GetObject("TabMenuRoot"), GetObject("TabPanelContainter"), std::move(pages),
              game::TabHost::LoaderOf(*this), {this, &UIRiChangPanelView::ShowPage});
  m_tabs.OnTab({this, &UIRiChangPanelView::SelectSubPanel});
}

void UIRiChangPanelView::OnShow() {
  SelectSubPanel(viewIndex);
  m_redDots.Bind(kCherishTabRedDot, m_tabs.Tabs().RedDot(kCherishGiftTab));
  m_redDots.Bind(kPassportTabRedDot, m_tabs.Tabs().RedDot(kPassportTab));
  // Decided at each showing, so a passport that opened or closed in the meantime gains or loses
  // its tab.
  m_tabs.Tabs().TabNode(kPassportTab)->SetActive(IsPassportOpen(kHostPassportId));
}

void UIRiChangPanelView::OnHide() {
  viewIndex = kCherishGiftTab;
  m_redDots.Clear();
  // Hides the shown page and selects no tab, so that the next showing chooses afresh.
  m_tabs.Select(-1);
}

void UIRiChangPanelView::OnDispose() {
  // The dots are bound to the tabs' own nodes, so they are released before the tabs are disposed.
  m_redDots.Clear();
  m_tabs.Dispose();
}

framework::UIPanelView* UIRiChangPanelView::Page(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_pages.size()) return nullptr;
  return m_pages[static_cast<size_t>(index)].get();
}

void UIRiChangPanelView::SelectSubPanel(int32_t index) {
  if (index < 0 || index > kLastTab) return game::ShowTip("tips_dev_progress");
  if (index == kPassportTab && !IsPassportOpen(kHostPassportId)) index = kCherishGiftTab;
  // A page loads once; it shows when it arrives only if its tab is still the chosen one.
  m_tabs.Select(index);
}

void UIRiChangPanelView::ShowPage(int32_t index) {
  framework::UIPanelView* page = Page(index);
  if (!page) return;
  // The id goes in before Show, so that the passport page has it when it comes up.
  if (index == kPassportTab) SetPassportPageId(*page, kHostPassportId);
  page->Show();
}

void UIRiChangPanel::SetParams(const framework::UIParams* params) {
  if (const auto* tabParams = dynamic_cast<const RiChangPanelParams*>(params)) {
    // Stored unchecked; SelectSubPanel judges it when the window shows.
    View().viewIndex = tabParams->PanelViewIndex;
  }
}

void UIRiChangPanel::OnHide() {
  // Reads and clears the flag in one step, so a second hiding without a showing in between does
  // not bring up the main screen again.
  if (!std::exchange(m_isShown, false)) return;
  framework::UIMgr::Instance().ShowPanel("UIMainPanel");
}

}  // namespace emberwick::gifts
