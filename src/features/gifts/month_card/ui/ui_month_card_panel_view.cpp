/*
 * Fills the month-card tab from the manager's records. The panel makes its item views once, from
 * the children of "CardRoot", and pairs them with the cards by position each time it shows or
 * MonthCardInfoUpdate arrives. An item view draws whatever record it was last given, and its buy
 * button sends that record's id to the manager.
 */
#include "features/gifts/month_card/ui/ui_month_card_panel_view.h"

#include <string>

#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/pay/pay_item_data.h"
#include "game/pay/pay_recharge_manager.h"

namespace emberwick::gifts {

using framework::EGameEventEnum;
using framework::GameEventController;

void UIMonthCardItemView::OnInit() {
  m_everyDayRewards.Init(GetObject("EveryDayRewardRoot"));
  m_buyRewards.Init(GetObject("BuyRewardRoot"));
  AddUIButtonOnClick(GetObject("BuyBtn"), {this, [this] {
                                             // The record is looked up at the click, so the button
                                             // follows later SetCard calls and does nothing while
                                             // no card is set.
                                             if (m_cardData) RoleMonthCards().BuyMonthCard(m_cardData->Id);
                                           }});
}

void UIMonthCardItemView::Refresh() {
  // Can be called before a card is set or the view's objects are loaded; OnShow calls it again.
  if (!m_cardData || !IsLoaded()) return;
  const MonthCardData& card = *m_cardData;
  SetText(GetObject("Name"), framework::Localize(card.NameKey()));
  // On its last day an active card shows 0 days left, as LeftDays drops the started day.
  SetText(GetObject("Time"), card.IsActivate()
                                 ? framework::Localize("ui_monthcard_leftday", std::to_string(card.LeftDays()))
                                 : framework::Localize("monthcard_unactivate"));
  m_everyDayRewards.Show(card.EveryDayReawrds);
  m_buyRewards.Show(card.BuyReawrds);
  const game::PayItemData* payItem = game::PayRechargeManager::Instance().GetPayItemData(card.PayId());
  SetText(GetObject("BuyBtnText"),
          framework::Localize("ui_first_gift_buy", payItem ? payItem->GetCurrencyValueWithId() : std::string("-")));
}

void UIMonthCardPanelView::OnInit() { m_cards = CreateChildViews<UIMonthCardItemView>(GetObject("CardRoot")); }

void UIMonthCardPanelView::OnShow() {
  GameEventController::Instance().AddEvent(EGameEventEnum::MonthCardInfoUpdate, {this, &UIMonthCardPanelView::Refresh});
  // Draws at once from the records at hand, as the event reports only later changes.
  Refresh();
}

void UIMonthCardPanelView::OnHide() { GameEventController::Instance().RemoveEventsOf(this); }

void UIMonthCardPanelView::OnDispose() {
  // Takes the event handler off before the views it draws into are destroyed.
  OnHide();
  m_cards.clear();
}

void UIMonthCardPanelView::Refresh() {
  const std::vector<MonthCardData*> cards = RoleMonthCards().GetMonthCardList();
  for (size_t index = 0; index < m_cards.size(); ++index) {
    UIMonthCardItemView& view = *m_cards[index];
    // With 3 views and 2 cards the third view is hidden; cards beyond the last view are not shown.
    if (index >= cards.size()) {
      view.Hide();
      continue;
    }
    // The card goes in before Show, whose OnShow draws from it. The Refresh after it covers a view
    // that was already showing.
    view.SetCard(cards[index]);
    view.Show();
    view.Refresh();
  }
}

}  // namespace emberwick::gifts
