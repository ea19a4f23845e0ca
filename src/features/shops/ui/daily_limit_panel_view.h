// The daily-limit tab of the shop: the offered rows four to a line, the time to the next refresh, the refresh
// button, and the detail of a chosen row with its buy button.
#pragma once

#include <vector>

#include "features/shops/daily_limit_shop_manager.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/countdown.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::shops {

// One offered row. A tap hands its shop id to the handler.
class DailyItemView : public framework::UIViewBase {
 public:
  // Hides the cell without a record.
  void SetData(const DailyLimitItemPtr& info, Delegate<void(int32_t)> handler);

 private:
  void OnInit() override;

  int32_t m_id = 0;
  Delegate<void(int32_t)> m_handler;
};

// What a chosen row is and costs, with its buy button.
class UIDailyItemDetailPanelView : public framework::UIPanelView {
 public:
  game::ItemPtr m_item;
  game::ItemPtr m_costItem;
  int32_t m_itemPrice = 0;
  int32_t m_dailyShopItemId = 0;
  Delegate<> OnClickCloseHandler;
  Delegate<void(int32_t)> OnClickBuyHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { m_item = nullptr; }

  game::UIItemView m_packageItemView;
};

class DailyLimitPanelView : public framework::UIPanelView {
 public:
  static constexpr int32_t numberOfCellsPerRow = 4;
  static constexpr float kRowHeight = 300;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void LoadData();
  void ShowTimeLeft(int32_t);
  void OnFinished();
  void OnSelect(int32_t id);
  void OnConfirmBuy(int32_t id);

  std::vector<DailyLimitItemPtr> m_items;
  framework::GridList<DailyItemView> m_grid;
  game::Countdown m_countdown;
  UIDailyItemDetailPanelView m_detail;
  game::ScreenLife m_life;
};

// The type names of items that the shop sells: 1, 10 and 11 have one, any other none.
std::string ItemTypeNameKey(int32_t itemType);

}  // namespace emberwick::shops
