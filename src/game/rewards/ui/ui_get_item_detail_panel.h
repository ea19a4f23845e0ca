// The popup that lists what the player has received. GetItemDetailManager opens it.
#pragma once

#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::game {

class UIGetItemDetailPanelParams : public framework::UIParams {
 public:
  explicit UIGetItemDetailPanelParams(ItemList items) : PropDataList(std::move(items)) {}

  ItemList PropDataList;
};

class UIGetItemDetailPanelView : public framework::UIPanelView {
 public:
  void SetData(ItemList items) { m_propDataList = std::move(items); }
  // Fills the grid, and unlocks the heroes whose shards are in it.
  void LoadData();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override { m_effect.Remove(); }

  void PlayIntro();
  void AutoScroll(int row);
  void SelectPackageItem(int32_t index, const ItemPtr& item);

  ItemList m_propDataList;
  framework::GridList<UIPackageItem> m_grid;
  framework::UIEffectSlot m_effect;
  Vec3 m_borderRootEndPos{0};
  bool m_isCanTouch = false;
};

class UIGetItemDetailPanel : public framework::UIPanelBase<UIGetItemDetailPanelView> {
 public:
  UIGetItemDetailPanel() : UIPanelBase("UIGetItemDetailPanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::game
