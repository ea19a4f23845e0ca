// The main screen's page with every stack that the player holds, in the order in which they came.
#pragma once

#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::game {

class UIPackagePanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void LoadData();
  void FillCell(UIPackageItem& cell, size_t index);
  void SelectPackageItem(int32_t index, ItemUid uniqueId);

  ItemList m_items;
  framework::GridList<UIPackageItem> m_grid;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
};

class UIPackagePanel : public framework::UIPanelBase<UIPackagePanelView> {
 public:
  UIPackagePanel() : UIPanelBase("UIPackagePanel") {}

 private:
  void OnHide() override;
};

}  // namespace emberwick::game
