// The growth-gift tab of the daily-activities window: a tab for each gift, the shown gift's texts and buy button, and
// the list of its targets.
#pragma once

#include <vector>

#include "features/gifts/growth/growth_gift_manager.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"

namespace emberwick::gifts {

class UIGrowthTargetItemView : public framework::UIViewBase {
 public:
  using Handler = Delegate<void(int32_t)>;
  using ClaimHandler = Delegate<void(int32_t, int32_t)>;

  void SetData(const GrowthTargetData* target, Handler go, ClaimHandler get, Handler progress);

 private:
  void OnInit() override;
  void OnHide() override;
  void OnDispose() override;

  game::RewardRow<> m_itemViews;
  Handler m_goHandler;
  ClaimHandler m_getHandler;
  Handler m_progressHandler;
  int32_t m_id = 0;
  int32_t m_giftId = 0;
};

class UIGrowthGiftPanelView : public framework::UIPanelView {
 public:
  static constexpr float kRowHeight = 224;

  // Shows the gift of that tab once its data arrives.
  void SelectSubPanel(int32_t index);
  int32_t CurrentGiftId() const { return m_curTabId; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void UpdateGiftInfo();
  void LoadData();

  game::TabRow m_tabs;
  int32_t m_curTabId = 1;
  framework::GridList<UIGrowthTargetItemView> m_list;
  std::vector<const GrowthTargetData*> _data;
  game::ScreenLife m_life;
};

}  // namespace emberwick::gifts
