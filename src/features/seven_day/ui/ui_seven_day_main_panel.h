// The seven-day task board: the day tabs, the chosen day's tasks, the points with their segmented bar and boxes, a
// preview of a box's rewards, and the countdown of the task window and then of the claim window.
#pragma once

#include <vector>

#include "features/seven_day/seven_day_info.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/countdown.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"

namespace emberwick::seven_day {

using TaskHandler = Delegate<void(int32_t)>;

// One row of the task list. It knows nothing of the panel: it shows a task and hands the task's id
// to whichever of the three handlers the pressed button belongs to.
class UISevenDayItemView : public framework::UIViewBase {
 public:
  void SetData(const SevenDayInfoPtr& task, TaskHandler go, TaskHandler get, TaskHandler progress);

 private:
  void OnInit() override;
  void ShowProgress(const SevenDayInfo& task, bool isOpen);

  game::RewardRow<game::UIItemView> m_itemViews;
  TaskHandler m_goHandler;
  TaskHandler m_getHandler;
  TaskHandler m_progressHandler;
  int32_t m_id = 0;
};

class UISevenDayTabView : public game::TabView {
 public:
  // With isHideText the label is the inverse of the lock: hidden while locked, back once unlocked.
  // Without it the label is left as it is.
  void SetLock(bool isLock, bool isHideText);
};

// One step of the point ladder, drawn either as a box that opens or as the first item of its
// rewards.
class UISevenDayPointRewardItem : public framework::UIViewBase {
 public:
  void Init(engine::Node* root, Delegate<void(int32_t)> onClick);
  // Only stores the reward; a cell already on show needs UpdateData as well.
  void SetData(SevenDayPointRewardInfoPtr info) { m_data = std::move(info); }
  void UpdateData();
  void ClearEffect() { m_effect.Remove(); }

 private:
  void OnInit() override;
  void OnShow() override { UpdateData(); }
  void OnHide() override;
  void Click();

  SevenDayPointRewardInfoPtr m_data;
  Delegate<void(int32_t)> OnClick;
  Handle<game::UIItemView> m_itemBase;
  Owned<game::UIItemView> m_itemBaseView;
  framework::UIEffectSlot m_effect;
};

// The preview of a box's rewards. SetData must come before Show, since OnShow fills the cells from
// m_info and OnHide lets it go.
class UISevenDayPointDetail : public framework::UIViewBase {
 public:
  void SetData(SevenDayPointRewardInfoPtr info) { m_info = std::move(info); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  game::RewardRow<game::UIItemView> m_cells;
  SevenDayPointRewardInfoPtr m_info;
};

class UISevenDayMainPanel : public framework::UIPanelView {
 public:
  static constexpr float kCellHeight = 224;

  // The day whose tasks are listed; 0 for the current day.
  int32_t SelectDay = 0;
  // The tasks as listed, after sorting and after taken chain links were left out.
  const SevenDayInfoList& Shown() const { return m_data; }

  void OnClickDayTab(game::TabView* tab);
  void OnGoTo(int32_t cfgId);
  void OnGet(int32_t cfgId);
  // Does nothing, but the cell calls its progress handler without a check, so it must be given
  // one.
  void OnProcess(int32_t) {}
  void OnClickAchievementReward(int32_t cfgId);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void DayMenuUpdate();
  void LoadData();
  void UpdatePoint();
  void UpdateAchievement();
  void UpdateRewards();
  void AddRedDotListener();
  void RemoveRedDotListener();
  void UpdateRedDot(int32_t tabIndex, int32_t day);
  void OnRedDotRefresh(const std::string& path, int32_t value);
  void SelectSelect(int32_t index);
  void StartTimeLeft();
  void RefreshTime();
  void OnFinished();

  framework::GridList<UISevenDayItemView> m_list;
  // Backs the list's cells by index; change it only together with a reload of m_list.
  SevenDayInfoList m_data;
  std::vector<Owned<UISevenDayPointRewardItem>> m_rewardItems;
  UISevenDayPointDetail m_achievementDetail;
  // Index 0 is day 1. Tabs are added as the highest day grows and are dropped on dispose.
  std::vector<Owned<UISevenDayTabView>> m_dayMenuTabList;
  // Runs to the end of claims, not of the tasks.
  game::Countdown m_timeTask;
  game::ScreenLife m_life;
};

}  // namespace emberwick::seven_day
