// The compose screen's grid: one hero's equipment of one part, marked with what the player has picked.
#pragma once

#include "framework/presentation/ui/grid_list.h"
#include "game/kit/ui_item_view.h"
#include "game/role/hero_data.h"

namespace emberwick::heroes {

class UIHeroEquipComposePackageItem : public game::UIPackageItem {
 public:
  // By the selection that the package holds.
  void ShowMarks(const game::HeroData& hero, bool isWorn);
};

class UIHeroEquipComposePackageView : public framework::UIViewBase {
 public:
  // What the hero wears in the part that is shown, or null.
  game::ItemPtr WornItem() const;

  // These two count from the next Flush or change of selection.
  int32_t SelectEquipType = 1;
  int64_t SelectHeroUId = 0;
  Delegate<void(int32_t, game::ItemUid)> SelectHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override { LoadData(); }
  void OnHide() override;
  void OnDispose() override { OnHide(); }

  void LoadData();
  void FillCell(UIHeroEquipComposePackageItem& cell, size_t index);

  framework::GridList<UIHeroEquipComposePackageItem> m_grid;
  game::HeroPtr m_heroData;
  game::ItemList m_data;
};

}  // namespace emberwick::heroes
