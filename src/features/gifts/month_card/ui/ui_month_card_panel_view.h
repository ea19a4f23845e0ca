// The month-card tab of the daily-activities window: one card view for each child of "CardRoot".
#pragma once

#include <vector>

#include "features/gifts/month_card/month_card_manager.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/reward_row.h"

namespace emberwick::gifts {

// Draws one card from a record that the manager owns. SetCard only stores the pointer, so a
// Refresh or a Show has to follow before the new card is seen.
class UIMonthCardItemView : public framework::UIViewBase {
 public:
  void SetCard(MonthCardData* card) { m_cardData = card; }
  void Refresh();

 private:
  void OnInit() override;
  void OnShow() override { Refresh(); }
  // Drops the record, so a view that was hidden needs a new SetCard before it can draw or buy
  // again.
  void OnHide() override { m_cardData = nullptr; }

  MonthCardData* m_cardData = nullptr;
  game::RewardRow<> m_everyDayRewards;
  game::RewardRow<> m_buyRewards;
};

// Pairs the item views with the manager's cards by position, the first view taking the first card
// in the manager's order.
class UIMonthCardPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void Refresh();

  std::vector<Owned<UIMonthCardItemView>> m_cards;
};

}  // namespace emberwick::gifts
