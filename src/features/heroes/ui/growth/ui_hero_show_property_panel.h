// Lies over the hero screen, and lets each gain of attributes float up in green.
#pragma once

#include <vector>

#include "features/heroes/hero_property_cache.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::heroes {

class UIHeroShowPropertyPanelView : public framework::UIPanelView {
 public:
  // One line for each child of its root; further changes are not shown.
  class UIHeroLevelUpgradePropertyItem : public framework::UIViewBase {
   public:
    void SetData(const HeroPropertyCache& cache);
  };

 private:
  using Group = UIHeroLevelUpgradePropertyItem;

  void OnShow() override;
  void OnHide() override;
  void OnDispose() override { OnHide(); }

  void AddPropertyItem(const HeroPropertyCache& cache);
  Group& TakeGroup();
  void Recycle(Group& group);

  std::vector<Owned<Group>> m_groups;
  // Those that are not in flight.
  std::vector<Group*> m_itemPool;
};

class UIHeroShowPropertyPanel : public framework::UIPanelBase<UIHeroShowPropertyPanelView> {
 public:
  UIHeroShowPropertyPanel() : UIPanelBase("UIHeroShowPropertyPanel") {}
};

}  // namespace emberwick::heroes
