/*
 * Fills the cherish list from CherishGiftManager and hands taps back to it. LoadData copies the
 * gift ids into m_data, reloads the list and picks the row to scroll to. The list's binder gives a
 * cell its id, and the cell looks the gift up by that id when it is shown. The manager's events
 * run the same load again, so a purchase reaches the rows through the manager and not through the
 * tap handler.
 */
#include "features/gifts/cherish/ui/ui_cherish_gift_panel.h"

#include "engine/ui/widgets/scroll_list.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/pay/pay_item_data.h"
#include "game/pay/pay_recharge_manager.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::Localize;

CherishGiftManager& Gifts() { return CherishGiftManager::Instance(); }

// The price follows the server's pay id.
std::string PriceText(const CherishGiftInfo& info) {
  // Bought is tested first, so a bought gift shows neither a price nor the free text.
  if (info.AlreadyBuy()) return Localize("ui_cherish_already");
  if (info.PayId <= 0) return Localize("ui_cherish_free");
  const game::PayItemData* pay = game::PayRechargeManager::Instance().GetPayItemData(info.PayId);
  // A pay id without pay data is shown as its bare number: id 12 reads "12".
  return pay ? pay->GetCurrencyValueWithId() : std::to_string(info.PayId);
}

}  // namespace

void UICherishGiftItemView::OnInit() {
  m_rewards.Init(GetObject("AdvanceRewardRoot"));
  AddUIButtonOnClick(GetObject("BgBorder"), {this, [this] {
                                               // Index and CfgId are read at the tap, so this one
                                               // subscription serves whichever gift the cell holds
                                               // by then. After OnHide the handler is empty and a
                                               // tap does nothing.
                                               if (ClickHandler) ClickHandler(Index, CfgId);
                                             }});
}

void UICherishGiftItemView::OnShow() {
  SetActive(GetObject("Arrow"), !IsLast);
  const CherishGiftInfo* info = Gifts().GetInfo(CfgId);
  if (!info) return;
  SetText(GetObject("Price"), PriceText(*info));
  SetSprite(GetObject("BgBorder"), game::UISpriteAtlas::CherishGiftAtlas,
            info->PayId > 0 ? "UICherishGiftAtlas_border_orange" : "UICherishGiftAtlas_border_blue");
  SetActive(GetObject("SaveTipsTips"), info->IsShowSaveTips());
  if (info->IsShowSaveTips()) SetText(GetObject("SaveTipsValue"), Localize(info->SaveTips()));
  game::PropList rewards;
  for (const config::CfgNeedItem& item : info->RewardsCfg()) rewards.emplace_back(item.Id, item.Num, item.Bind, false);
  m_rewards.Show(rewards);
  SetText(GetObject("Name"), Localize(info->Name()));
  const bool locked = Gifts().IsLock(CfgId);
  SetActive(GetObject("Lock"), locked);
  SetActive(GetObject("Masker"), locked);
  // The dot marks only what can be had now for nothing: unlocked, free and not yet taken.
  SetActive(GetObject("Reddot"), !locked && info->IsFree() && !info->AlreadyBuy());
}

void UICherishGiftItemView::OnHide() {
  ClickHandler = {};
  Index = 0;
  CfgId = 0;
  IsLast = false;
}

void UICherishGiftPanelView::OnInit() {
  // The binder sets the fields that the cell's OnShow reads, so they must be in place before the
  // cell is shown. It indexes m_data directly, so the list's count must match m_data's size.
  m_list.Init(GetObject<engine::ScrollList>("ItemScrollView"), GetObject("GiftItemView"), kCellHeight,
              {this, [this](UICherishGiftItemView& cell, size_t index) {
                 cell.Index = static_cast<int32_t>(index);
                 cell.ClickHandler = {this, &UICherishGiftPanelView::OnBuy};
                 cell.CfgId = m_data[index];
                 cell.IsLast = index + 1 == m_data.size();
               }});
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::CherishGiftInitData, {this, &UICherishGiftPanelView::LoadData});
  // The event's argument is dropped and the whole list is loaded again, because one change can
  // also move the last open gift and with it the jump.
  events.AddEvent(EGameEventEnum::CherishGiftUpdate, {this, [this](int32_t) { LoadData(); }});
}

void UICherishGiftPanelView::OnDispose() {
  // Existing() can be null when the controller is already gone; nothing is left to unsubscribe
  // from then.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  Forget();
}

// The list may still be scrolling to a gift: it must ask for none that is gone.
void UICherishGiftPanelView::Forget() {
  m_list.Reload(0);
  m_data.clear();
}

void UICherishGiftPanelView::LoadData() {
  m_data.clear();
  int32_t lastOpen = -1;
  for (const CherishGiftInfo* info : Gifts().GetInfos()) {
    // Taken before the push, the size is the index that this gift is about to get.
    if (!Gifts().IsLock(info->CfgId)) lastOpen = static_cast<int32_t>(m_data.size());
    m_data.push_back(info->CfgId);
  }
  m_jumpedTo = -1;
  // An empty list is reloaded too, so that a jump under way asks for no cell that has gone.
  m_list.Reload(m_data.size());
  if (m_data.empty()) return;
  // Nothing open, or no more than ShowSize rows: the list stays and m_jumpedTo remains -1.
  if (lastOpen < 0 || m_data.size() <= ShowSize) return;
  const size_t left = m_data.size() - static_cast<size_t>(lastOpen);
  // With 10 gifts and ShowSize 4, last open 3 leaves 7 rows, so the list glides to 3 in half a
  // second. Last open 8 leaves 2, so it goes to 6 at once, the last start that still fills four
  // rows.
  m_jumpedTo = left >= ShowSize ? lastOpen : static_cast<int32_t>(m_data.size() - ShowSize);
  m_jumpSeconds = left >= ShowSize ? 0.5f : 0.f;
  m_list.List().JumpToDataIndex(m_jumpedTo, 0, 0, true, engine::Ease::InOutSine, m_jumpSeconds);
}

void UICherishGiftPanelView::OnBuy(int32_t, int32_t cfgId) { Gifts().RequestBuyGift(cfgId); }

}  // namespace emberwick::gifts
