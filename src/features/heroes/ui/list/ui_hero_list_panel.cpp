/*
 * Shows the group in use as a row of battle slots above a grid of heroes, with tabs to switch
 * groups. Hero events and every showing lead to Flush, and OnFlush reads everything anew from the
 * hero manager. A tap on a card passes its hero to the main hero panel and leaves this page. The
 * guide system can ask the view for nodes to point at, from OnInit until OnDispose.
 */
#include "features/heroes/ui/list/ui_hero_list_panel.h"

#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/detail/ui_hero_main_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::heroes {

using framework::GameEventController;

// The same key must be used to register and to unregister.
constexpr char kGuideModule[] = "UIHeroListPanelView";

void UIHeroListPanelView::OnInit() {
  game::GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, &UIHeroListPanelView::OnGuideGetWidget});
  m_grid.Init(GetObject("ItemScrollView"), GetObject("CardItemResRow"), kRowHeight,
              {this, &UIHeroListPanelView::FillCard});
  m_battleHeroCardViewList = CreateBattleSlots(*this, {this, &UIHeroListPanelView::OnSelectHero});
  m_heroTabViewList.Init(GetObject("GroupTabMenu"), {this, &UIHeroListPanelView::OnSelectTab});
}

void UIHeroListPanelView::OnShow() {
  using enum framework::EGameEventEnum;
  // All four events cause a full refresh, so the handler need not know which hero has changed.
  for (const auto event : {HeroLevelUpdate, HeroStarUpdate, HeroBattleUpdate, HeroUpdate}) {
    GameEventController::Instance().AddEvent(event, {this, [this] { Flush(); }});
  }
  Flush();
}

void UIHeroListPanelView::OnFlush() {
  constexpr float kPopInStagger = 0.05f;
  HeroManager& heroes = RoleHeroes();
  for (const auto& slot : m_battleHeroCardViewList) {
    // Looks up by the slot's own Index, so the group's list must have an entry for each slot. An
    // id without a hero gives null and shows the empty place.
    slot->SetHeroData(heroes.GetHero(heroes.GetUseGroupHeroList()[static_cast<size_t>(slot->Index)]));
    slot->ResetAnimation();
    // Slots pop in one after another: slot 0 at once, slot 3 after 0.15 seconds. Every refresh
    // replays this.
    slot->PlayAnimation(static_cast<float>(slot->Index) * kPopInStagger);
  }
  // Must be renewed before Reload, because FillCard indexes into m_data while the grid fills its
  // cells.
  m_data = heroes.GetHeroDataListBySortOpen();
  SetActive(GetObject("EmptyHero"), m_data.empty());
  m_grid.Reload(m_data.size());
  m_heroTabViewList.Select(heroes.GroupMgr().UseGroup().GroupId);
}

void UIHeroListPanelView::OnHide() { GameEventController::Instance().RemoveEventsOf(this); }

// No value means the name is not known here. A known name can still give a null node, when there
// is no second slot.
game::GuideAnswer UIHeroListPanelView::OnGuideGetWidget(const std::string& uiName, const std::string&) {
  if (uiName == "Tab1") return game::GuideHandlerInfo{m_heroTabViewList.TabNode(0)};
  if (uiName != "CardItemResRow") return std::nullopt;
  const bool hasSecondSlot = m_battleHeroCardViewList.size() > 1;
  // Despite the name asked for, the answer is the card in the second battle slot, not a row of the
  // grid.
  return game::GuideHandlerInfo{hasSecondSlot ? m_battleHeroCardViewList[1]->HeroCardItem().Root() : nullptr};
}

void UIHeroListPanelView::OnDispose() {
  game::GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
  OnHide();
  DisposeBattleSlots(m_battleHeroCardViewList);
}

void UIHeroListPanelView::FillCard(HeroCardItemView& card, size_t index) {
  // The column within the row: with 4 cells in a row, entry 6 gets 2. The entry itself is found by
  // index, not by this.
  card.ViewIndex = static_cast<int32_t>(index % m_grid.CellsPerRow());
  // Set on every fill, as the grid makes the cells and this is where they learn whom to tell.
  card.SetSelectHandler({this, &UIHeroListPanelView::OnSelectHero});
  card.SetHeroData(m_data[index]);
}

void UIHeroListPanelView::OnSelectHero(int32_t, const game::HeroPtr& hero) {
  framework::UIMgr& panels = framework::UIMgr::Instance();
  // The hero is handed over before ShowPanel, so the main panel has it when it opens.
  panels.GetPanel<UIHeroMainPanel>()->SetHeroData(hero);
  panels.ShowPanel<UIHeroMainPanel>();
  panels.HidePanel<UIHeroListPanel>();
  panels.HidePanel("UIMainPanel");
}

void UIHeroListPanelView::OnSelectTab(game::TabView* tab) {
  // Marks the tab at once, before the request is made. OnFlush later selects by the id of the
  // group in use, so tab indices and group ids must share one numbering.
  m_heroTabViewList.Select(tab->Index);
  RoleHeroes().ChangeGroupRequest(tab->Index);
}

}  // namespace emberwick::heroes
