// The equipment tab: what the package holds for this hero, and the buttons that wear, take off and merge.
#pragma once

#include "features/heroes/ui/detail/tabs/hero_tab_panel_view.h"
#include "framework/presentation/ui/grid_list.h"
#include "game/kit/ui_item_view.h"
#include "game/red_dots/red_dot_binder.h"

namespace emberwick::heroes {

class HeroEquipPanelView : public HeroTabPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void LoadData();
  void FillCell(game::UIPackageItem& cell, size_t index);
  void SelectPackageItem(int32_t viewIndex, game::ItemUid uniqueId);
  void OnPutClick();
  void OnOneKeyOff();
  void OnCompose();

  framework::GridList<game::UIPackageItem> m_grid;
  game::ItemList m_data;
  game::RedDotBinder m_redDots;
};

}  // namespace emberwick::heroes
