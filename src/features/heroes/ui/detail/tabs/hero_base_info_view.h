// The level tab: the hero's attributes, what the next level costs, and the button that buys it.
#pragma once

#include "features/heroes/ui/detail/tabs/hero_tab_panel_view.h"
#include "framework/presentation/ui/view_list.h"
#include "game/bag/prop_data.h"

namespace emberwick::heroes {

class HeroBaseInfoView : public HeroTabPanelView {
 public:
  // Gold, hero experience and three game::items.
  static constexpr size_t INIT_PROP_COUNT = 5;

  // The amount held over the amount needed. A tap shows the item.
  class CostItemView : public framework::UIViewBase {
   public:
    void SetData(const game::PropData& entry, int64_t held);

   private:
    void OnInit() override;

    game::PropData m_data;
  };

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;
  void OnHeroLevelUpdate();

  framework::ViewList<CostItemView> m_costItemViews;
};

}  // namespace emberwick::heroes
