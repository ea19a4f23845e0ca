// The main-quest tab: the current achievement as a bar over the list of quests not yet completed, each with its claim
// or go-to button, and a tip when an achievement is completed.
#pragma once

#include <cstdint>
#include <vector>

#include "features/quests/quest_base.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::quests {

class UIQuestItemView : public framework::UIViewBase {
 public:
  using Handler = Delegate<void(int32_t)>;

  void SetData(const QuestPtr& quest, Handler go, Handler get, Handler progress);
  int32_t Id() const { return m_id; }

 private:
  void OnInit() override;
  void OnDispose() override;

  game::RewardRow<game::UIItemView> m_itemViews;
  Handler m_goHandler;
  Handler m_getHandler;
  Handler m_progressHandler;
  int32_t m_id = 0;
};

// An achievement with its first reward, which opens the item's details.
class UIQuestAchievementViewBase : public framework::UIPanelView {
 public:
  // And a refresh.
  void SetData(AchievementPtr achievement);

 protected:
  void OnInit() override;
  void ShowFirstReward();

  game::UIItemView m_itemView;
  AchievementPtr m_questItem;
};

// The bar of the current achievement.
class UIQuestAchievementView : public UIQuestAchievementViewBase {
 private:
  void OnFlush() override;
};

// Stays up until touched.
class UIQuestAchievementTipsView : public UIQuestAchievementViewBase {
 public:
  // Shows the view with a flourish.
  void Celebrate();

 private:
  void OnInit() override;
  void OnFlush() override;
  void OnHide() override { m_effect.Remove(); }
  void OnDispose() override { m_effect.Remove(); }

  framework::UIEffectSlot m_effect;
};

class UIQuestPanelMainView : public framework::UIPanelView {
 public:
  // The list's height under the achievement bar, and without it.
  static constexpr float sourceY = 1230;
  static constexpr float targetY = 1570;

  const std::vector<QuestPtr>& Shown() const { return _data; }
  const UIQuestAchievementTipsView& TipsView() const { return m_achievementTipsView; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void LoadData();
  void UpdateAchievement();
  void OnAchievementCompleted(int32_t cfgId);
  void OnGoTo(int32_t cfgId);
  void OnGet(int32_t cfgId);
  void OnProcess(int32_t) {}

  UIQuestAchievementView m_achievementView;
  UIQuestAchievementTipsView m_achievementTipsView;
  framework::GridList<UIQuestItemView> m_list;
  std::vector<QuestPtr> _data;
  game::ScreenLife m_life;
};

}  // namespace emberwick::quests
