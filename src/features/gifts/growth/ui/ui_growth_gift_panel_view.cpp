/*
 * Shows one growth gift at a time with its targets. Picking a tab sets the current gift id and
 * asks the manager for data, but draws nothing itself. Growth-gift events then lead back to the
 * panel, where UpdateGiftInfo fills the texts and buy button and LoadData refills _data and
 * reloads the list. A claim runs from a cell's button through the handler the panel gave it to the
 * manager, with the ids the cell took from its target.
 */
#include "features/gifts/growth/ui/ui_growth_gift_panel_view.h"

#include <algorithm>
#include <string>

#include "engine/base/format.h"
#include "engine/ui/widgets/slider.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/pay/pay_item_data.h"
#include "game/pay/pay_recharge_manager.h"

namespace emberwick::gifts {

using framework::EGameEventEnum;
using framework::Localize;

void UIGrowthTargetItemView::OnInit() {
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  // The handler and ids are read at the moment of the click, so one registration serves whichever
  // target the cell shows by then.
  AddUIButtonOnClick(GetObject("GetBtn"), {this, [this] {
                                             if (m_getHandler) m_getHandler(m_giftId, m_id);
                                           }});
}

// Dropping the handlers makes a late click do nothing, and the ids of the old target do not linger
// in a cell that is used again.
void UIGrowthTargetItemView::OnHide() {
  m_goHandler = {};
  m_getHandler = {};
  m_progressHandler = {};
  m_id = 0;
  m_giftId = 0;
}

void UIGrowthTargetItemView::OnDispose() { ClearUIButtonOnClick(GetObject("GetBtn")); }

void UIGrowthTargetItemView::SetData(const GrowthTargetData* target, Handler go, ClaimHandler get, Handler progress) {
  m_goHandler = std::move(go);
  m_getHandler = std::move(get);
  m_progressHandler = std::move(progress);
  if (!target) return;
  m_id = target->Id;
  // The target's GiftType is the gift id that goes out with the claim.
  m_giftId = target->TypeId();
  SetText(GetObject("Name"), target->Name());
  // Whatever the progress, and bought or not: the server decides.
  SetActive(GetObject("GetBtn"), !target->IsGetReward());
  SetActive(GetObject("GoBtn"), false);
  SetActive(GetObject("ProgressBtn"), false);
  auto* slider = GetObject<engine::Slider>("ProgressSlider");
  if (target->IsGetReward()) {
    // A claimed target gets a full bar whatever its count says.
    if (slider) framework::UICommonMethod::SetSlider(slider, slider->MaxValue());
    SetText(GetObject("ProgressText"), Localize("ui_quest_completed"));
  } else {
    // Keeps the division below off zero. With count 1 of 1 the bar gets 1.0; with no condition
    // TargetCount() is 0, the divisor becomes 1, and a count of 0 gives 0.0 while the text reads
    // "0/0".
    const int32_t divisor = target->TargetCount() > 0 ? target->TargetCount() : 1;
    framework::UICommonMethod::SetSlider(slider,
                                         static_cast<float>(target->CurrentCount) / static_cast<float>(divisor));
    SetText(GetObject("ProgressText"), Format("{0}/{1}", target->CurrentCount, target->TargetCount()));
  }
  m_itemViews.Show(target->Items);
}

void UIGrowthGiftPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("BuyBtn"), {this, [this] { RoleGrowthGifts().RequestBuyGift(m_curTabId); }});
  m_tabs.Init(GetObject("TabRoot"), {this, [this](game::TabView* tab) { SelectSubPanel(tab->Index); }});
  const std::vector<GrowthGiftData*> gifts = RoleGrowthGifts().GetGrowthGiftDataList();
  // Tabs are laid out in the scene and gifts come from the table, so their numbers may differ:
  // with 4 tabs and 3 gifts the fourth tab is hidden, and a gift beyond the last tab gets no tab.
  for (size_t index = 0; index < m_tabs.size(); ++index) {
    if (index < gifts.size()) {
      m_tabs.Tab(static_cast<int32_t>(index)).SetText(gifts[index]->Name());
    } else {
      SetActive(m_tabs.TabNode(static_cast<int32_t>(index)), false);
    }
  }
  // No tab has index -1; the first real choice is made in OnShow.
  m_tabs.Select(-1);
  // The row callback indexes _data directly, so the count given to Reload must match its size.
  m_list.Init(GetObject("ItemScrollView"), GetObject("QuestItemView"), kRowHeight,
              {this, [this](UIGrowthTargetItemView& cell, size_t index) {
                 cell.SetData(
                     _data[index], {},
                     {this, [](int32_t giftId,
                               int32_t targetId) { RoleGrowthGifts().RequestGetTargetReward(giftId, targetId); }},
                     {});
               }});
  _data.clear();
}

// The listeners go in before SelectSubPanel sends its request, so the answer finds them in place.
// Data for another gift is ignored, as it may belong to a tab the player has already left.
void UIGrowthGiftPanelView::OnShow() {
  m_life.Listen(EGameEventEnum::GrowthGiftDataUpdate, {this, [this](int32_t giftId) {
                                                         if (giftId != m_curTabId) return;
                                                         UpdateGiftInfo();
                                                         LoadData();
                                                       }});
  m_life.Listen(EGameEventEnum::GrowthGiftDataBuy, {this, [this](int32_t) {
                                                      UpdateGiftInfo();
                                                      LoadData();
                                                    }});
  m_life.Listen(EGameEventEnum::GrowthGiftTargetUpdate, {this, [this](int32_t, int32_t) { LoadData(); }});
  SelectSubPanel(0);
}

// Ends the listening, so events no longer redraw a hidden panel, and goes back to the id of the
// first tab.
void UIGrowthGiftPanelView::OnHide() {
  m_life.Drop();
  m_curTabId = 1;
}

void UIGrowthGiftPanelView::OnDispose() {
  m_life.Drop();
  ClearUIButtonOnClick(GetObject("BuyBtn"));
  _data.clear();
}

void UIGrowthGiftPanelView::SelectSubPanel(int32_t index) {
  // Tab indexes start at 0 and gift ids at 1, so tab 2 asks for gift 3. The labels follow table
  // order, so the two agree as long as the table lists ids 1, 2, 3 and so on.
  m_curTabId = index + 1;
  m_tabs.Select(index);
  RoleGrowthGifts().RequestData(m_curTabId);
}

void UIGrowthGiftPanelView::UpdateGiftInfo() {
  const GrowthGiftData* gift = RoleGrowthGifts().GetGrowthGiftData(m_curTabId);
  if (!gift) return;
  SetText(GetObject("Desc1"), gift->Desc1());
  SetText(GetObject("Desc2"), gift->Desc2());
  SetText(GetObject("Desc3"), gift->Desc3());
  SetText(GetObject("GiftTime"), gift->GiftTime());
  const bool isBought = gift->GiftStatus() != 0;
  // A bought gift keeps its button with another text but can no longer be pressed.
  framework::UICommonMethod::SetUIButton(GetObject<engine::Button>("BuyBtn"), !isBought);
  if (isBought) {
    SetText(GetObject("BuyText"), Localize("ui_growth_gift_buydes2"));
  } else {
    // The price text comes from the pay item; without one the button shows "-".
    const game::PayItemData* payItem = game::PayRechargeManager::Instance().GetPayItemData(gift->PayId());
    SetText(GetObject("BuyText"),
            Localize("ui_growth_gift_buydes", payItem ? payItem->GetCurrencyValueWithId() : std::string("-")));
  }
}

// Collects raw pointers into the gift's own targets, so the list is refilled before every reload.
// An unknown gift leaves it empty and the reload then clears the rows.
void UIGrowthGiftPanelView::LoadData() {
  _data.clear();
  if (const GrowthGiftData* gift = RoleGrowthGifts().GetGrowthGiftData(m_curTabId)) {
    for (const auto& target : gift->GetGrowthTargetDataList()) _data.push_back(target.get());
  }
  m_list.Reload(_data.size());
}

}  // namespace emberwick::gifts
