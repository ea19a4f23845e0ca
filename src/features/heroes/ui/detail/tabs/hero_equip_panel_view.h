// The equipment tab: what the package holds for this hero, and the buttons that wear, take off and merge.
#pragma once

#include "features/heroes/ui/detail/tabs/hero_tab_panel_view.h"
#include "features/items/red_dots/red_dot_binder.h"
#include "features/items/ui/ui_item_view.h"
#include "framework/presentation/ui/grid_list.h"

namespace emberwick::heroes {

class HeroEquipPanelView : public HeroTabPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void LoadData();
  void FillCell(items::UIPackageItem& cell, size_t index);
  void SelectPackageItem(int32_t viewIndex, items::ItemUid uniqueId);
  void OnPutClick();
  void OnOneKeyOff();
  void OnCompose();

  framework::GridList<items::UIPackageItem> m_grid;
  items::ItemList m_data;
  items::RedDotBinder m_redDots;
};

}  // namespace emberwick::heroes
