// After the reward popup: currencies fly to their counters in swarms, and other items to the package.
#pragma once

#include <vector>

#include "framework/presentation/ui/view_list.h"
#include "game/rewards/ui/ui_get_item_detail_panel.h"

namespace emberwick::game {

class UIGetItemDetailAnimationPanelView : public framework::UIPanelView {
 public:
  // Starts no flight while one is under way.
  void SetData(ItemList items) { m_items = std::move(items); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void FlyItems(const ItemList& items);
  void Fly(const std::vector<engine::Node*>& objects, engine::Node* group, engine::Node* target);
  void HideOnceAllHaveArrived();

  ItemList m_items;
  framework::ViewList<UIItemView> m_itemViews;
  int m_groupsInFlight = 0;
};

class UIGetItemDetailAnimationPanel : public framework::UIPanelBase<UIGetItemDetailAnimationPanelView> {
 public:
  UIGetItemDetailAnimationPanel() : UIPanelBase("UIGetItemDetailAnimationPanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::game
