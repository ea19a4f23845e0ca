// The choice of one card in three: a hero for the team, a hero to stand as a tower, or a buff.
#pragma once

#include "battle/hud/selection/select_cards.h"
#include "battle/level/battle_panels.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/view_list.h"

namespace emberwick::battle {

// It has no close control, so with nothing to offer it closes by itself.
class UIHeroSelectPanelView : public framework::UIPanelView {
 public:
  void SetChoice(const UIHeroSelectParams& params) { m_choice = params; }
  // The card that a guide points at; null until a hero card has popped in.
  engine::Node* GuideCard() const;

 private:
  using PickHandler = void (UIHeroSelectPanelView::*)(int32_t);

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void UpdateCard();
  void ShowHeroCards(game::HeroList list, bool keepsOrder);
  void ShowBuffCards(const std::vector<int32_t>& buffIds, PickHandler onPick, float firstDelay);
  void OnSelectCard(int32_t id);
  // The card that is offered when no hero is: it heals the team.
  void OnSelectOtherCard(int32_t);
  void FinishPick();

  UIHeroSelectParams m_choice;
  framework::ViewList<HeroSelectCardView> m_cardViewList;
  framework::ViewList<OtherSelectCardView> m_otherCardViewList;
  bool m_isHeroCardAnimation = false;
};

class UIHeroSelectPanel : public framework::UIPanelBase<UIHeroSelectPanelView> {
 public:
  UIHeroSelectPanel() : UIPanelBase("UIHeroSelectPanel") {}

  void SetParams(const framework::UIParams* params) override;
};

}  // namespace emberwick::battle
