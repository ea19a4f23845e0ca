// The hero page of the main screen: the group in use, a tab for each group, and everyone who stands by.
#pragma once

#include "features/heroes/ui/hero_screen_parts.h"
#include "features/heroes/ui/list/battle_slots.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/guide/guide_manager.h"
#include "game/kit/tab_view.h"

namespace emberwick::heroes {

class UIHeroListPanelView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;
  void OnHide() override;
  void OnDispose() override;
  game::GuideAnswer OnGuideGetWidget(const std::string& uiName, const std::string& uiParams);

  void FillCard(HeroCardItemView& card, size_t index);
  void OnSelectHero(int32_t viewIndex, const game::HeroPtr& hero);
  void OnSelectTab(game::TabView* tab);

  BattleSlots m_battleHeroCardViewList;
  game::TabRow m_heroTabViewList;
  framework::GridList<HeroCardItemView> m_grid;
  game::HeroList m_data;
};

class UIHeroListPanel : public framework::UIPanelBase<UIHeroListPanelView> {
 public:
  UIHeroListPanel() : UIPanelBase("UIHeroListPanel") {}
};

}  // namespace emberwick::heroes
