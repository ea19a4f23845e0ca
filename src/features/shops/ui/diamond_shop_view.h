// The gem tab of the shop: the gem packs three to a line, with their price, gems, first-purchase bonus and its share.
#pragma once

#include <vector>

#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/screen_life.h"
#include "game/pay/pay_item_data.h"

namespace emberwick::shops {

// One pack. A tap hands its shop id to the handler.
class PayItemView : public framework::UIViewBase {
 public:
  // Hides the cell without a pack.
  void SetData(const game::DiamondShopItemPtr& data, Delegate<void(int32_t)> handler);

  // The pack's shop id.
  int32_t PayId = 0;
  Delegate<void(int32_t)> SelectHandler;

 private:
  void OnInit() override;
  void OnHide() override { SelectHandler = {}; }
};

class UIDiamondShopItemView : public framework::UIPanelView {
 public:
  static constexpr int32_t numberOfCellsPerRow = 3;
  static constexpr float kRowHeight = 352;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void LoadData();
  void OnSelectPayItem(int32_t dimonItemId);

  std::vector<game::DiamondShopItemPtr> m_items;
  framework::GridList<PayItemView> m_grid;
  game::ScreenLife m_life;
};

// The first-purchase badge: the share of gems and bonus over the gems alone, in whole percent rounded down.
int32_t FirstPurchaseShare(float gem, float extendGem);

}  // namespace emberwick::shops
