/*
 * Runs the social window and its two tabs. SetParams stores the wanted tab, which OnShow then
 * selects, so parameters count only if they arrive first. A selection goes through SelectSubPanel
 * to the tab host, which calls ShowPage for the page. The window listens to the chat's red dot
 * only while it is shown, and hides the main panel for that time.
 */
#include "features/social/ui/ui_social_panel.h"

#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::social {

void UISocialPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Return"), {this, [] { framework::UIMgr::Instance().HidePanel<UISocialPanel>(); }});
  // The order of the pages must match kFriendTab = 0 and kChatTab = 1.
  m_tabs.Init(GetObject("GroupTabMenu"), GetObject("SubPanelRoot"),
              {{&m_friendPanel, "UIFriendPanel"}, {&m_chatPanel, "UIChatMainPanel"}}, game::TabHost::LoaderOf(*this),
              {this, &UISocialPanelView::ShowPage});
  m_tabs.OnTab({this, &UISocialPanelView::OnClickTab});
}

void UISocialPanelView::OnShow() {
  auto& redDots = game::RedDotManager::Instance();
  redDots.AddListener(ChatManager::kRedDot, {this, &UISocialPanelView::OnChatRedDot});
  SelectSubPanel(CurrentTabIndex);
  // Sets the dot from the current value at once, without waiting for the next change.
  OnChatRedDot(ChatManager::kRedDot, redDots.GetValue(ChatManager::kRedDot));
}

// The pages stay as they are.
void UISocialPanelView::OnHide() { RemoveRedDotListener(); }

void UISocialPanelView::OnDispose() {
  // Repeated here for a window that is disposed while still shown, so that no listener is left
  // pointing at it.
  RemoveRedDotListener();
  ClearUIButtonOnClick(GetObject("Return"));
  m_tabs.Dispose();
}

void UISocialPanelView::RemoveRedDotListener() {
  // The manager may already be gone at teardown, and then there is nothing to remove.
  if (auto* redDots = game::RedDotManager::Existing()) {
    redDots->RemoveListener(ChatManager::kRedDot, {this, &UISocialPanelView::OnChatRedDot});
  }
}

void UISocialPanelView::SelectSubPanel(int32_t index) {
  if (index != kFriendTab && index != kChatTab) return game::ShowTip("tips_dev_progress");
  // Hiding the chat page counts as a look at the chat, whichever tab is chosen and even before the page is loaded.
  m_tabs.Select(index);
}

void UISocialPanelView::ShowPage(int32_t index) {
  // The cast gives both branches the common base type. Any index but the chat's means the friend
  // page, which holds because SelectSubPanel lets only these two through.
  framework::UIPanelView& page = index == kChatTab ? static_cast<framework::UIPanelView&>(m_chatPanel) : m_friendPanel;
  if (auto* rect = page.PanelRectTransform()) rect->Stretch();
  page.Show();
}

void UISocialPanelView::OnChatRedDot(const std::string& path, int32_t value) {
  // The size test keeps Tab(kChatTab) within range when there are fewer than two tabs.
  if (path == ChatManager::kRedDot && m_tabs.Tabs().size() > kChatTab)
    m_tabs.Tabs().Tab(kChatTab).SetRedDot(value > 0, 0);
}

void UISocialPanel::SetParams(const framework::UIParams* params) {
  // The cast gives null for null and for parameters of another type alike, and both leave the
  // earlier tab in place.
  const auto* panelParams = dynamic_cast<const framework::UIPanelParams*>(params);
  if (!panelParams) return;
  // Kept here and in the view, because the view's OnShow reads its own copy.
  CurTab = panelParams->TabIndex;
  View().CurrentTabIndex = CurTab;
}

void UISocialPanel::OnShow() { framework::UIMgr::Instance().HidePanel("UIMainPanel"); }

// Brings back the main panel that OnShow hid, so the two calls have to stay a pair.
void UISocialPanel::OnHide() { framework::UIMgr::Instance().ShowPanel("UIMainPanel"); }

}  // namespace emberwick::social
