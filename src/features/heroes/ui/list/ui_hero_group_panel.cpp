/*
 * Lets one hero be placed into the group in use. The panel hands the hero's id and category to the
 * view, which shows the hero beside the ten slots. A tap on a slot either shows a tip or asks the
 * hero manager to place the hero. The HeroGoBattle event then redraws the slots and leads back to
 * the hero's main panel, as cancelling does without any placement.
 */
#include "features/heroes/ui/list/ui_hero_group_panel.h"

#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/detail/ui_hero_main_panel.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {
namespace {

using framework::GameEventController;
using framework::UIMgr;

// Heroes of this category change places only with one another.
constexpr int32_t kCivilization = 1;

}  // namespace

// Only stores the values; OnShow and OnFlush read them, so they have to be set before the view is
// shown.
void UIHeroGroupPanelView::SetData(int64_t heroId, int32_t category) {
  m_heroId = heroId;
  m_heroCategory = category;
}

void UIHeroGroupPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("CancelBtn"), {this, &UIHeroGroupPanelView::OnCancelGoBattle});
  m_newcomer.Init(GetObject("Newcomer"));
  m_battleHeroCardViewList = CreateBattleSlots(*this, {this, &UIHeroGroupPanelView::OnSelectHero},
                                               {this, &UIHeroGroupPanelView::OnClickEmpty});
}

void UIHeroGroupPanelView::OnShow() {
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::HeroGoBattle,
                                           {this, &UIHeroGroupPanelView::OnHeroGoBattle});
  const game::HeroPtr hero = RoleHeroes().GetHero(m_heroId);
  // Null leaves the old card data in place, which is why the card is hidden in that case.
  m_newcomer.SetHeroData(hero);
  hero ? m_newcomer.Show() : m_newcomer.Hide();
  Flush();
}

void UIHeroGroupPanelView::OnHide() { GameEventController::Instance().RemoveEventsOf(this); }

void UIHeroGroupPanelView::OnDispose() {
  OnHide();
  m_newcomer.Dispose();
  DisposeBattleSlots(m_battleHeroCardViewList);
}

void UIHeroGroupPanelView::UpdateHeroCard() {
  const game::HeroList placed = RoleHeroes().GetBattleHeroList();
  for (size_t i = 0; i < m_battleHeroCardViewList.size(); ++i) {
    // The list may be shorter than the row of slots; places past its end get null and show as
    // empty.
    const game::HeroPtr hero = i < placed.size() ? placed[i] : nullptr;
    m_battleHeroCardViewList[i]->SetHeroData(hero);
    // Dims heroes of another category than the newcomer's. An empty place is never dimmed.
    m_battleHeroCardViewList[i]->SetDark(hero && hero->Category() != m_heroCategory);
  }
}

void UIHeroGroupPanelView::OnClickEmpty(int32_t index, int64_t) {
  const game::HeroPtr hero = RoleHeroes().GetHero(m_heroId);
  // A hero already in battle cannot move to a free place this way; the tip is shown and no request
  // is made.
  if (hero && hero->IsBattle) return game::ShowTip("tips_hero_group");
  RoleHeroes().GoBattle(m_heroId, index);
}

void UIHeroGroupPanelView::OnSelectHero(int32_t index, const game::HeroPtr& placed) {
  const bool isCivilization = m_heroCategory == kCivilization;
  // Both heroes must be of category 1, or neither. A 1 onto a 2 is refused, as is a 2 onto a 1,
  // while a 1 onto a 1 goes through. The tip depends on which of the two is the newcomer.
  if (isCivilization != (placed->Category() == kCivilization)) {
    return game::ShowTip(isCivilization ? "目标英雄不是文明英雄" : "需上阵英雄为普通英雄，无法替换文明英雄");
  }
  RoleHeroes().GoBattle(m_heroId, index);
}

void UIHeroGroupPanelView::OnHeroGoBattle() {
  UpdateHeroCard();
  ReturnToHero();
}

void UIHeroGroupPanelView::ReturnToHero() {
  UIHeroMainParams params;
  // If the id finds no hero, the parameters keep their defaults and the main panel opens all the
  // same.
  if (const game::HeroPtr hero = RoleHeroes().GetHero(m_heroId)) params.HeroCfgId = hero->CfgId;
  UIMgr::Instance().HidePanel<UIHeroGroupPanel>();
  UIMgr::Instance().ShowPanel<UIHeroMainPanel>(params);
}

// Kept in the panel until OnShow passes both on to the view. Hiding resets the panel's id, so call
// this before every showing.
void UIHeroGroupPanel::SetHeroId(int64_t id, int32_t category) {
  m_heroId = id;
  m_category = category;
}

}  // namespace emberwick::heroes
