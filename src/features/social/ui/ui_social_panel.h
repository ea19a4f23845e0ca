// The social window: the friend page and the chat page behind two tabs. Each page is loaded the first time its tab is
// chosen and kept for the window's life.
#pragma once

#include <cstdint>
#include <string>

#include "features/social/ui/ui_chat_main_panel.h"
#include "features/social/ui/ui_friend_panel.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/tab_view.h"

namespace emberwick::social {

class UISocialPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t kFriendTab = 0;
  static constexpr int32_t kChatTab = 1;

  // Any other index tips that it is still to come and changes nothing.
  void SelectSubPanel(int32_t index);

  UIFriendPanelView& FriendPage() { return m_friendPanel; }
  UIChatMainPanelView& ChatPage() { return m_chatPanel; }
  int32_t SelectedTab() const { return m_tabs.Selected(); }

  // The tab that the window comes up on.
  int32_t CurrentTabIndex = kFriendTab;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void OnClickTab(int32_t index) { SelectSubPanel(index); }
  void ShowPage(int32_t index);
  void OnChatRedDot(const std::string& path, int32_t value);
  void RemoveRedDotListener();

  UIFriendPanelView m_friendPanel;
  UIChatMainPanelView m_chatPanel;
  game::TabHost m_tabs;
};

class UISocialPanel : public framework::UIPanelBase<UISocialPanelView> {
 public:
  UISocialPanel() : UIPanelBase("UISocialPanel") {}

  // Takes the tab of UIPanelParams; other parameters are ignored.
  void SetParams(const framework::UIParams* params) override;

  int32_t CurTab = UISocialPanelView::kFriendTab;

 private:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace emberwick::social
