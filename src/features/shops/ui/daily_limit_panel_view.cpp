/*
 * Draws the daily-limit tab from the shop manager's rows and lets the player buy one. Showing the
 * tab listens for the list update before asking for the list, and the update runs LoadData, which
 * refills the grid and restarts the countdown. A tapped cell passes its shop id to OnSelect, which
 * fills the detail's public fields and shows it. The detail's buy button then leads through the
 * purchase check and a confirm hint before the request goes out.
 */
#include "features/shops/ui/daily_limit_panel_view.h"

#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "game/bag/item.h"
#include "game/hints/ui_common_hint.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::shops {
namespace {

using framework::Localize;
using framework::UINumberHelper;
using game::UISpriteAtlas;

DailyLimitShopManager& Shop() { return DailyLimitShopManager::Instance(); }

std::string IconOf(const game::PropData& prop) { return prop.Def() ? prop.Def()->Icon : std::string(); }

}  // namespace

// The key carries the type number: 10 gives "item_type_name10", while 2 gives an empty string,
// which the detail turns into a blank label instead of looking it up.
std::string ItemTypeNameKey(int32_t itemType) {
  return itemType == 1 || itemType == 10 || itemType == 11 ? Format("item_type_name{0}", itemType) : std::string();
}

void DailyItemView::OnInit() {
  // The lambda reads the members at tap time, so one registration serves whichever row SetData
  // last put in this cell.
  AddUIButtonOnClick(Root(), {this, [this] { m_handler(m_id); }});
}

void DailyItemView::SetData(const DailyLimitItemPtr& info, Delegate<void(int32_t)> handler) {
  if (!info) return Hide();
  const bool hasLimit = info->LimitCount > 0;
  // With a limit of 5 and 5 bought the row counts as cleared. With a limit of 0 neither the mark
  // nor the number shows, however many were bought.
  SetActive(GetObject("Clear"), hasLimit && info->AlreadyBuyCount >= info->LimitCount);
  SetActive(GetObject("LimitNum"), hasLimit);
  if (hasLimit) {
    // Shows what is left, not the limit itself: 5 allowed and 2 bought gives 3.
    SetText(GetObject("LimitNum"), Localize("ui_daily_shop_buylimit", info->LimitCount - info->AlreadyBuyCount));
  }
  SetText(GetObject("Num"), Format("x{0}", info->itemPropData.Number()));
  SetSprite(GetObject("Icon"), UISpriteAtlas::ItemAtlas, IconOf(info->itemPropData));
  SetText(GetObject("Price"), UINumberHelper::FormatCurrency(info->costPropData.Number(), 1));
  SetSprite(GetObject("ResIcon"), UISpriteAtlas::ItemAtlas, IconOf(info->costPropData));
  m_id = info->Id;
  m_handler = std::move(handler);
  Show();
}

void UIDailyItemDetailPanelView::OnInit() {
  // The handlers are not assigned yet when this runs; OnSelect sets them later. Wrapping them in
  // lambdas makes each tap use the current handler instead of an empty copy taken here.
  const Delegate<> close{this, [this] { OnClickCloseHandler(); }};
  AddUIButtonOnClick(GetObject("Touch"), close);
  AddUIButtonOnClick(GetObject("ButtonClose"), close);
  AddUIButtonOnClick(GetObject("CenterBtn"), {this, [this] { OnClickBuyHandler(m_dailyShopItemId); }});
  m_packageItemView.Init(GetObject("PackageItemView"), {});
}

void UIDailyItemDetailPanelView::OnShow() {
  // Returns before any text is written, since everything below reads the item's config row.
  if (!m_item || !m_item->Info) return;
  const config::CfgItemBase& info = *m_item->Info;
  m_packageItemView.SetData(m_item);
  SetText(GetObject("Name"), Localize(info.Name));
  SetText(GetObject("Desc"), Localize(info.Des));
  const std::string typeKey = ItemTypeNameKey(info.ItemType);
  SetText(GetObject("TypeName"), typeKey.empty() ? std::string() : Localize(typeKey));
  SetText(GetObject("CenterText"), Localize("common_buy"));
  if (m_costItem && m_costItem->Info) {
    SetSprite(GetObject("PriceIcon"), UISpriteAtlas::ItemAtlas, m_costItem->Info->Icon);
  }
  SetText(GetObject("Price"), UINumberHelper::FormatCurrency(m_itemPrice, 1));
}

void DailyLimitPanelView::OnInit() {
  m_grid.Init(GetObject("ItemScrollView"), GetObject("CellView"), kRowHeight,
              {this, [this](DailyItemView& cell, size_t index) {
                 // Indexes m_items without a bounds check, so the count given to Reload must match
                 // the size of m_items whenever the rows change.
                 cell.SetData(m_items[index], {this, &DailyLimitPanelView::OnSelect});
               }});
  AddUIButtonOnClick(GetObject("RefreshBtn"), {this, [] { Shop().RequestRefreshDailyLimitShop(); }});
  m_detail.Init(GetObject("BuyItemPanel"));
  m_detail.Hide();
}

void DailyLimitPanelView::OnShow() {
  m_life.Listen(framework::EGameEventEnum::DailyLimitUpdate, {this, &DailyLimitPanelView::LoadData});
  m_life.Keep(m_countdown);
  Shop().RequestDailyLimitShopData();
}

// The rows and the grid's count go to zero together, to keep the cell binder within m_items.
// Hiding the detail also releases its item.
void DailyLimitPanelView::OnHide() {
  m_items.clear();
  m_grid.Reload(0);
  m_detail.Hide();
  m_life.Drop();
}

void DailyLimitPanelView::OnDispose() { m_detail.Dispose(); }

void DailyLimitPanelView::LoadData() {
  m_items = Shop().GetDataList();
  m_grid.Reload(m_items.size());
  // An offer that has ended says nothing of time; the next list brings a new end.
  const int32_t left = Shop().GetLeftTime();
  // Zero or a negative time takes this way out, which also stops a countdown still running for the
  // previous list.
  if (left <= 0) return OnFinished();
  ShowTimeLeft(left);
  m_countdown.Start(left, {this, &DailyLimitPanelView::ShowTimeLeft}, {this, &DailyLimitPanelView::OnFinished});
}

void DailyLimitPanelView::ShowTimeLeft(int32_t seconds) {
  SetText(GetObject("TimeDes"), Localize("ui_shop_daily_refresh", framework::StringHelper::ShowTimeDes(seconds)));
}

void DailyLimitPanelView::OnFinished() {
  SetText(GetObject("TimeDes"), "");
  m_countdown.Stop();
}

// Looks the id up in the manager again instead of in m_items, so a row that is no longer offered
// opens nothing. The fields are set before Show because the detail's OnShow reads them, and the
// item is needed anew each time because hiding clears it.
void DailyLimitPanelView::OnSelect(int32_t id) {
  const DailyLimitItemPtr info = Shop().GetData(id);
  if (!info) return;
  m_detail.m_item = info->itemPropData.Prop();
  m_detail.m_costItem = info->costPropData.Prop();
  m_detail.m_itemPrice = info->costPropData.Number();
  m_detail.m_dailyShopItemId = info->Id;
  m_detail.OnClickCloseHandler = {this, [this] { m_detail.Hide(); }};
  m_detail.OnClickBuyHandler = {this, &DailyLimitPanelView::OnConfirmBuy};
  m_detail.Show();
  framework::KLog::Debug("OnSelect DailyItem:{0}", id);
}

// A failed check ends here, as CheckCanBuy has already told the player why.
void DailyLimitPanelView::OnConfirmBuy(int32_t id) {
  if (!Shop().CheckCanBuy(id)) return;
  // Runs only when the player confirms, after this method has returned, so the id is captured by
  // value.
  const auto confirm = [this, id] {
    game::UICommonHint::CloseAction()();
    Shop().BuyDailyLimitShop(id);
    m_detail.Hide();
  };
  framework::UIMgr::Instance().ShowPanel<game::UICommonHint>()->SetHint(
      game::HintType::TouchExit | game::HintType::Both, Localize("ui_shop_buy_content"), Localize("common_confirm"),
      {this, confirm}, Localize("common_cancel"), game::UICommonHint::CloseAction(), Localize("ui_shop_buy_title"));
}

}  // namespace emberwick::shops
