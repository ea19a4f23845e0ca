/*
 * Drives the quest window's three tabs. OnInit builds the two goal pages and hands them, with the
 * main page, to a tab host. Both a click on a tab and the window's opening go through
 * SelectSubPanel, which checks range and lock before the host selects, and the host calls back
 * ShowPage to set the title and show the page. viewIndex carries the opening tab: SetParams writes
 * it, OnShow reads it and OnHide puts it back to 2, so parameters count only for the showing that
 * follows them.
 */
#include "features/quests/ui/ui_quest_panel.h"

#include "features/quests/quest_manager.h"
#include "features/quests/quest_pages.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/tips/tips_system_manager.h"
#include "game/unlocks/unlock_define.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::quests {
namespace {

struct TabInfo {
  int32_t unlockId;
  const char* titleKey;
  const char* redDot;
};

// Indexed by tab number, so the rows must stay in the order of kDailyTab, kWeeklyTab and kMainTab.
// There is no row past 2.
constexpr TabInfo kTabInfos[] = {
    {game::UnlockDefine::DAILY_GOAL_DAY_UNLOCK_ID, "ui_quest_sub_goal_day", "MAIN_UI_QUEST|QUEST_DAILY_DAY_TAG"},
    {game::UnlockDefine::DAILY_GOAL_WEEK_UNLOCK_ID, "ui_quest_sub_goal_week", "MAIN_UI_QUEST|QUEST_DAILY_WEEK_TAG"},
    {game::UnlockDefine::MAIN_QUEST_UNLOCK_ID, "ui_quest_sub_main", QuestManager::kMainTagRedDot},
};

}  // namespace

void UIQuestPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Return"), {this, [] { framework::UIMgr::Instance().HidePanel<UIQuestPanel>(); }});
  // The pages must exist before the tab host is set up, because it takes raw pointers to them
  // while m_goalPages keeps the ownership.
  m_goalPages = {MakeGoalPage(kDailyGoals), MakeGoalPage(kWeeklyGoals)};
  m_tabs.Init(GetObject("GroupTabMenu"), GetObject("TabPanelRoot"),
              {{m_goalPages[0].get(), kGoalPageTemplate},
               {m_goalPages[1].get(), kGoalPageTemplate},
               {&m_mainView, "UIQuestMainPanel"}},
              game::TabHost::LoaderOf(*this), {this, &UIQuestPanelView::ShowPage});
  m_tabs.OnTab({this, &UIQuestPanelView::SelectSubPanel});
}

void UIQuestPanelView::OnShow() {
  for (int32_t index = kDailyTab; index <= kMainTab; ++index) {
    m_redDots.Bind(kTabInfos[index].redDot, m_tabs.Tabs().RedDot(index));
  }
  // OnHide left no tab selected, so if this one is locked the window comes up without a page.
  SelectSubPanel(viewIndex);
}

void UIQuestPanelView::OnHide() {
  m_redDots.Clear();
  viewIndex = kMainTab;
  // Hides every page and selects no tab, so that the next showing chooses afresh.
  m_tabs.Select(-1);
}

void UIQuestPanelView::OnDispose() {
  m_redDots.Clear();
  m_tabs.Dispose();
}

framework::UIViewBase* UIQuestPanelView::Page(int32_t index) const {
  if (index == kMainTab) return const_cast<UIQuestPanelMainView*>(&m_mainView);
  if (index == kDailyTab || index == kWeeklyTab) return m_goalPages[static_cast<size_t>(index)].get();
  return nullptr;
}

void UIQuestPanelView::SelectSubPanel(int32_t index) {
  if (index < 0 || index > kLastTab) return game::ShowTip("tips_dev_progress");
  // The range test comes first because tabs 3 and 4 have no row in kTabInfos to read a lock from.
  if (index <= kMainTab && game::UnlockManager::Instance().IsLock(kTabInfos[index].unlockId, true)) return;
  // A page loads once; it shows when it arrives only if its tab is still the chosen one.
  m_tabs.Select(index);
}

void UIQuestPanelView::ShowPage(int32_t index) {
  framework::UIViewBase* page = Page(index);
  // Leaves before the title is read: Page is null for an index past 2, which would overrun
  // kTabInfos.
  if (!page) return;
  SetText(GetObject("Title"), framework::Localize(kTabInfos[index].titleKey));
  page->Show();
}

void UIQuestPanel::SetParams(const framework::UIParams* params) {
  // Null parameters, or those of another type, fail the cast and leave viewIndex as it was.
  if (const auto* questParams = dynamic_cast<const QuestPanelParams*>(params)) {
    View().viewIndex = questParams->PanelViewIndex;
  }
}

void UIQuestPanel::OnHide() { framework::UIMgr::Instance().ShowPanel("UIMainPanel"); }

}  // namespace emberwick::quests
