// Where the player gives one hero a place in the group in use: a free one, or another hero's.
#pragma once

#include "features/heroes/ui/list/battle_slots.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::heroes {

class UIHeroGroupPanelView : public framework::UIPanelView {
 public:
  void SetData(int64_t heroId, int32_t category);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override { UpdateHeroCard(); }
  void OnHide() override;
  void OnDispose() override;

  void UpdateHeroCard();
  void OnClickEmpty(int32_t index, int64_t);
  void OnSelectHero(int32_t index, const game::HeroPtr& placed);
  void OnHeroGoBattle();
  void OnCancelGoBattle() { ReturnToHero(); }
  void ReturnToHero();

  BattleSlots m_battleHeroCardViewList;
  HeroCardItemView m_newcomer;
  int64_t m_heroId = 0;
  int32_t m_heroCategory = 0;
};

class UIHeroGroupPanel : public framework::UIPanelBase<UIHeroGroupPanelView> {
 public:
  UIHeroGroupPanel() : UIPanelBase("UIHeroGroupPanel") {}

  // Before the panel is shown.
  void SetHeroId(int64_t id, int32_t category);

 private:
  void OnShow() override { View().SetData(m_heroId, m_category); }
  void OnHide() override { m_heroId = 0; }

  int64_t m_heroId = 0;
  int32_t m_category = 0;
};

}  // namespace emberwick::heroes
