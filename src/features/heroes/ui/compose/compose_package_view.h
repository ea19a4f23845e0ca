// The compose screen's grid: one hero's equipment of one part, marked with what the player has picked.
#pragma once

#include "features/heroes/hero_data.h"
#include "features/items/ui/ui_item_view.h"
#include "framework/presentation/ui/grid_list.h"

namespace emberwick::heroes {

class UIHeroEquipComposePackageItem : public items::UIPackageItem {
 public:
  // By the selection that the package holds.
  void ShowMarks(const HeroData& hero, bool isWorn);
};

class UIHeroEquipComposePackageView : public framework::UIViewBase {
 public:
  // What the hero wears in the part that is shown, or null.
  items::ItemPtr WornItem() const;

  // These two count from the next Flush or change of selection.
  int32_t SelectEquipType = 1;
  int64_t SelectHeroUId = 0;
  Delegate<void(int32_t, items::ItemUid)> SelectHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override { LoadData(); }
  void OnHide() override;
  void OnDispose() override { OnHide(); }

  void LoadData();
  void FillCell(UIHeroEquipComposePackageItem& cell, size_t index);

  framework::GridList<UIHeroEquipComposePackageItem> m_grid;
  HeroPtr m_heroData;
  items::ItemList m_data;
};

}  // namespace emberwick::heroes
