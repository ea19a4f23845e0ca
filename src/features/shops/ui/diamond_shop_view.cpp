/*
 * Fills the gem tab from the recharge manager and starts the payment for a chosen pack. Showing
 * the tab listens for the list update and then requests the list; the update takes the packs and
 * reloads the grid. A tapped cell reports its shop id, by which the view looks the pack up again
 * before paying. Hiding empties the grid and drops the listener.
 */
#include "features/shops/ui/diamond_shop_view.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/pay/pay_recharge_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::shops {
namespace {

using framework::Localize;
using game::PayRechargeManager;

PayRechargeManager& Pay() { return PayRechargeManager::Instance(); }

}  // namespace

// The base gems count too: 60 gems with 30 extra give 90 / 60 * 100 = 150, and no extra gives 100.
// Without base gems the result is 0, which avoids dividing by zero.
int32_t FirstPurchaseShare(float gem, float extendGem) {
  if (gem <= 0) return 0;
  return static_cast<int32_t>(std::floor((gem + extendGem) / gem * 100));
}

void PayItemView::OnInit() {
  AddUIButtonOnClick(Root(), {this, [this] { SelectHandler(PayId); }});
}

void PayItemView::SetData(const game::DiamondShopItemPtr& data, Delegate<void(int32_t)> handler) {
  if (!data) return Hide();
  SelectHandler = std::move(handler);
  PayId = data->Id;
  // Two ids are in play: the pay row is found by PayId(), while a tap reports data->Id. Swapping
  // them would look up the wrong record.
  const game::PayItemData* payItem = Pay().GetPayItemData(data->PayId());
  // A pack without a pay row cannot be bought at any price that could be shown.
  SetText(GetObject("Price"), payItem ? payItem->GetCurrencyValueWithId() : std::string("-"));
  SetText(GetObject("GemNum"), Localize("ui_recharge_gem_price", fmt::format("{}", data->Gem)));
  const bool hasBonus = !data->IsAlreadyFirstPay;
  SetActive(GetObject("ExtendNum"), hasBonus);
  SetActive(GetObject("Label"), hasBonus);
  SetActive(GetObject("LabelNum"), hasBonus);
  if (hasBonus) {
    SetText(GetObject("ExtendNum"), fmt::format("+{}{}", data->ExtendGem, Localize("ui_recharge_gem_extends")));
    SetText(GetObject("LabelNum"), fmt::format("{}%", FirstPurchaseShare(data->Gem, data->ExtendGem)));
  }
  SetSprite(GetObject("Icon"), game::UISpriteAtlas::ShopAtlas, data->Icon());
}

void UIDiamondShopItemView::OnInit() {
  m_grid.Init(GetObject("ItemScrollView"), GetObject("CellView"), kRowHeight,
              {this, [this](PayItemView& cell, size_t index) {
                 cell.SetData(m_items[index], {this, &UIDiamondShopItemView::OnSelectPayItem});
               }});
}

void UIDiamondShopItemView::OnShow() {
  m_life.Listen(framework::EGameEventEnum::PayRechargeListUpdate, {this, &UIDiamondShopItemView::LoadData});
  Pay().RequestGetDiamondShopList();
}

void UIDiamondShopItemView::OnHide() {
  m_items.clear();
  m_grid.Reload(0);
  m_life.Drop();
}

void UIDiamondShopItemView::LoadData() {
  m_items = Pay().GetDataList();
  m_grid.Reload(m_items.size());
}

void UIDiamondShopItemView::OnSelectPayItem(int32_t dimonItemId) {
  const game::DiamondShopItemPtr pack = Pay().GetPayRechargeData(dimonItemId);
  // An unknown id shows a tip and starts no payment. For a known pack the shop request follows
  // only if BuyPayItem returns true.
  if (!pack) return game::ShowTipText(fmt::format("dimonItemId Error:{}", dimonItemId));
  // Whole yuan count: a pack of 50.9 counts as 50.
  if (Pay().BuyPayItem(pack->PayId(), static_cast<int32_t>(pack->Price))) Pay().RequestDiamondShopBuy(dimonItemId);
}

}  // namespace emberwick::shops
