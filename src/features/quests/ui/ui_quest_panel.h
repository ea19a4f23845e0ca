// The quest window: three tabs over their pages, the daily goals, the weekly goals and the main quests.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/quests/ui/ui_quest_main_view.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/kit/tab_view.h"
#include "game/red_dots/red_dot_binder.h"

namespace emberwick::quests {

class QuestPanelParams : public framework::UIParams {
 public:
  explicit QuestPanelParams(int32_t viewIndex = kMainTab) : PanelViewIndex(viewIndex) {}

  static constexpr int32_t kMainTab = 2;

  int32_t PanelViewIndex;
  // Nothing reads these.
  std::vector<int32_t> panelIntParams;
  std::vector<std::string> panelStringParams;
};

class UIQuestPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t kDailyTab = 0;
  static constexpr int32_t kWeeklyTab = 1;
  static constexpr int32_t kMainTab = QuestPanelParams::kMainTab;
  // Tabs 3 and 4 pass the range test and have no page.
  static constexpr int32_t kLastTab = 4;

  // An index outside 0 to 4 is refused with a tip, and a locked tab with the unlock's own: the shown tab stays.
  void SelectSubPanel(int32_t index);
  // The tab that the window comes up on: 2 unless the window is opened with another.
  int32_t viewIndex = kMainTab;

  // The page of a tab, bound or not; null for a tab without one.
  framework::UIViewBase* Page(int32_t index) const;
  int32_t SelectedTab() const { return m_tabs.Selected(); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void ShowPage(int32_t index);

  std::array<Owned<framework::UIPanelView>, 2> m_goalPages;
  UIQuestPanelMainView m_mainView;
  game::TabHost m_tabs;
  game::RedDotBinder m_redDots;
};

class UIQuestPanel : public framework::UIPanelBase<UIQuestPanelView> {
 public:
  UIQuestPanel() : UIPanelBase("UIQuestPanel") {}

  void SetParams(const framework::UIParams* params) override;

 private:
  void OnHide() override;
};

}  // namespace emberwick::quests
