/*
 * Shows one gift, chosen by the id that SetParams puts into the view before it is shown. OnShow
 * fills the texts, picture, rewards and price from the manager's data and starts the countdown,
 * which UpdateTime redraws. Buying goes through the manager, and both closing buttons lead through
 * Close back to the main screen.
 */
#include "features/gifts/special/ui/ui_special_gift_panel.h"

#include "features/gifts/special/special_gift_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/core/time/time_info.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/pay/pay_recharge_manager.h"

namespace emberwick::gifts {

using framework::Localize;
using framework::StringHelper;
using framework::TimeTaskManager;
using framework::UIMgr;

// Not held at zero: an end at 10,000 with the server at 12,500 gives -2,500, so callers deal with
// negative values themselves.
int64_t SpecialGiftLeft(int64_t endTime) { return endTime - framework::ClientTimeInfo::Instance().ServerNow(); }

void UISpecialGiftPanelView::OnInit() {
  for (const char* button : {"Touch", "CloseBtn"})
    AddUIButtonOnClick(GetObject(button), {this, [] { UISpecialGiftPanel::Close(); }});
  AddUIButtonOnClick(GetObject("BuyBtn"), {this, [this] { RoleSpecialGift().RequestBuy(m_GiftId); }});
  m_rewardItems = CreateChildViews<game::UIItemView>(GetObject("ItemRewardRoot"));
  for (const auto& cell : m_rewardItems) cell->OnClickHandler = game::UIItemDetailPanel::Opener();
}

void UISpecialGiftPanelView::OnShow() {
  const SpecialGiftData* gift = RoleSpecialGift().GetGiftData(m_GiftId);
  if (!gift) return;
  SetText(GetObject("Title"), gift->Name());
  SetText(GetObject("Desc"), gift->GiftDesc());
  SetText(GetObject("Desc2"), gift->ValueDesc());
  SetText(GetObject("TouchTips"), Localize("common_touchtoexit"));
  // The picture of the gift on the strip, so that the panel shows what was tapped.
  if (const config::CfgSpecialGift* row = gift->CfgSpecialGift(); row && row->GiftIcon.size() >= 2) {
    SetSprite(GetObject<engine::Image>("BorderBgSpr"), row->GiftIcon[0], row->GiftIcon[1]);
  }
  const game::PropList& rewards = gift->RewardList();
  // Runs over the cells, not the rewards, so that cells left from a longer list get hidden. With
  // five cells and three rewards, cells 0 to 2 are filled and shown, 3 and 4 are switched off.
  for (size_t i = 0; i < m_rewardItems.size(); ++i) {
    game::UIItemView& cell = *m_rewardItems[i];
    if (i < rewards.size()) cell.SetPropData(rewards[i]);
    SetActive(cell.Root(), i < rewards.size());
  }
  const game::PayItemData* payItem = game::PayRechargeManager::Instance().GetPayItemData(gift->PayId);
  SetText(GetObject("BuyBtnText"), payItem ? Localize("ui_first_gift_buy", payItem->GetCurrencyValueWithId()) : "");
  TimeTaskManager::Instance().RemoveTask(m_limitTimeTask);
  // Whole seconds: 999 ms gives 0, so no task starts, and the UpdateTime call below writes the
  // timeout text at once.
  const int64_t left = SpecialGiftLeft(gift->EndTime) / 1000;
  if (left > 0) {
    m_limitTimeTask = TimeTaskManager::Instance().AddTask(
        {this, &UISpecialGiftPanelView::UpdateTime}, static_cast<float>(left), 1, {this, [this] { UpdateTime(); }});
  }
  UpdateTime();
}

void UISpecialGiftPanelView::UpdateTime() {
  const SpecialGiftData* gift = RoleSpecialGift().GetGiftData(m_GiftId);
  if (!gift) return;
  const int64_t left = SpecialGiftLeft(gift->EndTime);
  SetText(GetObject("TimeLimit"), left >= 1000 ? StringHelper::ShowShortTimeDes(static_cast<int>(left / 1000))
                                               : Localize("ui_specialgift_timeout"));
}

void UISpecialGiftPanelView::OnHide() {
  // The view outlives a hiding, so the next showing needs its own id from SetParams.
  m_GiftId = 0;
  TimeTaskManager::Instance().RemoveTask(m_limitTimeTask);
}

void UISpecialGiftPanelView::OnDispose() {
  // Removed here as well as in OnHide, so that disposal does not depend on a hiding before it.
  TimeTaskManager::Instance().RemoveTask(m_limitTimeTask);
  // The exchange empties the member first, so the view no longer holds the cells while they are
  // being disposed.
  for (const auto& cell : std::exchange(m_rewardItems, {})) cell->Dispose();
}

void UISpecialGiftPanel::SetParams(const framework::UIParams* params) {
  // Null or parameters of another type fail the cast and leave the id as it was.
  if (const auto* own = dynamic_cast<const SpecialGiftParams*>(params)) View().m_GiftId = own->GiftId;
}

void UISpecialGiftPanel::Close() {
  UIMgr::Instance().HidePanel<UISpecialGiftPanel>();
  UIMgr::Instance().ShowPanel("UIMainPanel");
}

void UISpecialGiftPanel::HideIfShown() {
  const UISpecialGiftPanel* panel = UIMgr::Instance().FindPanel<UISpecialGiftPanel>();
  if (panel && panel->IsShow()) Close();
}

}  // namespace emberwick::gifts
