// The goal page of the quest screen: one goal set (daily or weekly) with its goals, the points bar over its chests,
// a chest's rewards preview and the time left in the period. The quest screen makes one page a tab from the template
// "UIDailyGoalPanel", sets GoalType and shows or hides it with its tab.
#pragma once

#include <vector>

#include "features/quests/goals/daily_goal_data.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/countdown.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"

namespace emberwick::quests {

// One goal: what it asks, how far it is, its rewards and its button.
class UIDailyGoalItemView : public framework::UIViewBase {
 public:
  using Handler = Delegate<void(int32_t cfgId)>;

  void SetData(const DailyGoalInfo* goal, Handler go, Handler get, Handler progress);

 private:
  void OnInit() override;
  void OnDispose() override;

  game::RewardRow<game::UIItemView> m_itemViews;
  Handler m_goHandler;
  Handler m_getHandler;
  Handler m_progressHandler;
  int32_t m_id = 0;
};

// One point chest, shut or open, with the points it needs; it glows while it can be opened.
class UIDailyGoalAchievementRewardItem : public framework::UIViewBase {
 public:
  void SetData(DailyGoalRewardInfoPtr info) { m_data = std::move(info); }
  void UpdateData();
  void ClearEffect() { m_effect.Remove(); }

  Delegate<void(int32_t cfgId)> OnClick;

 private:
  void OnInit() override;
  void OnShow() override { UpdateData(); }
  void OnHide() override;
  void OnDispose() override;

  DailyGoalRewardInfoPtr m_data;
  framework::UIEffectSlot m_effect;
};

// What a chest holds, shown when it is tapped before it can be opened or after.
class UIDailyGoalAchievementDetail : public framework::UIViewBase {
 public:
  void SetData(DailyGoalRewardInfoPtr info) { m_info = std::move(info); }

 private:
  void OnInit() override;
  void OnShow() override;

  game::RewardRow<game::UIItemView> m_cells;
  DailyGoalRewardInfoPtr m_info;
};

class UIDailyGoalPanelView : public framework::UIPanelView {
 public:
  void SetType(int32_t type) { GoalType = type; }

  // The goals' display order: by status, the met first, then by id.
  static bool SortData(const DailyGoalInfo& a, const DailyGoalInfo& b);
  // The share of the segmented points bar: each chest a segment, filled between the needs of the two about it.
  static float BarValue(const std::vector<DailyGoalRewardInfoPtr>& rewards, int32_t point);

  int32_t GoalType = kDailyGoalDay;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void LoadData();
  void UpdateAchievement();
  void StartTimeLeft();
  void CheckRefreshTime();
  void RefreshTime(int64_t seconds);
  void OnFinished();
  void ClearTimeTask() { m_timeLeft.Stop(); }
  void OnGoTo(int32_t cfgId);
  void OnGet(int32_t cfgId);
  void OnProcess(int32_t cfgId) { (void)cfgId; }
  void OnClickAchievementReward(int32_t cfgId);
  void OnClickReturn();
  const DailyGoalObject* Set() const;

  std::vector<DailyGoalInfoPtr> m_goals;
  framework::GridList<UIDailyGoalItemView> m_list;
  std::vector<Owned<UIDailyGoalAchievementRewardItem>> m_rewardItems;
  UIDailyGoalAchievementDetail m_achievementDetail;
  game::Countdown m_timeLeft;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
};

}  // namespace emberwick::quests
