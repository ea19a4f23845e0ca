/*
 * Lists what WearableEquipment finds for the hero, with buttons to put on, take off and merge.
 * OnShow subscribes to package changes and loads the list; each later change runs LoadData again,
 * which renews the list, the grid and the dimming of the buttons together. The one-key buttons
 * only send requests and leave the view as it is.
 */
#include "features/heroes/ui/detail/tabs/hero_equip_panel_view.h"

#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "features/heroes/ui/compose/ui_hero_equip_compose_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {

void HeroEquipPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("OneKeyOnBtn"), {this, &HeroEquipPanelView::OnPutClick});
  AddUIButtonOnClick(GetObject("OneKeyOffBtn"), {this, &HeroEquipPanelView::OnOneKeyOff});
  AddUIButtonOnClick(GetObject("ComposeBtn"), {this, &HeroEquipPanelView::OnCompose});
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemCellRoot"), kRowHeight,
              {this, &HeroEquipPanelView::FillCell});
}

void HeroEquipPanelView::OnShow() {
  PlayEntry();
  m_redDots.Bind(red_dot::Merge(m_heroData->CfgId), GetObject("ComposeBtnReddot"));
  // The reply to a level-up can arrive after the player has come here.
  framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::HeroLevelUpdate,
                                                      {this, [] { game::ShowTip("ui_hero_m_level_upgrade_success"); }});
  // The item id is ignored: whatever changed, the list is built again.
  ListenToPackage(this, {this, [this](int32_t) { LoadData(); }});
  LoadData();
}

void HeroEquipPanelView::OnHide() {
  // The base ends the event subscriptions and forgets the hero, but knows nothing of m_redDots,
  // which is cleared here.
  HeroTabPanelView::OnHide();
  m_redDots.Clear();
}

void HeroEquipPanelView::LoadData() {
  // Replaced before the grid reloads, because FillCell reads m_data by index and the two sizes
  // must agree.
  m_data = WearableEquipment(*m_heroData);
  SetActive(GetObject("EmptyTips"), m_data.empty());
  m_grid.Reload(m_data.size());
  const bool wearsAny = std::ranges::any_of(game::HeroDefine::kEquipParts,
                                            [this](int32_t part) { return !m_heroData->IsEquipEmpty(part); });
  // They still answer a tap, with the reason they cannot act.
  SetDimmed(GetObject("OneKeyOnBtn"), m_data.empty());
  SetDimmed(GetObject("OneKeyOffBtn"), !wearsAny);
  // Merging stays lit while there is equipment either in the list or on the hero.
  SetDimmed(GetObject("ComposeBtn"), m_data.empty() && !wearsAny);
}

void HeroEquipPanelView::FillCell(game::UIPackageItem& cell, size_t index) {
  cell.OnClickHandler = {this, &HeroEquipPanelView::SelectPackageItem};
  cell.SetData(m_data[index]);
}

void HeroEquipPanelView::SelectPackageItem(int32_t viewIndex, game::ItemUid uniqueId) {
  // The tap brings an id, not the item itself, so the lookup can come back empty; that is logged
  // and nothing is offered.
  const game::ItemPtr item = game::RolePackage().GetItem(uniqueId);
  if (!item) return framework::KLog::Error("SelectPackageItem:{0} index:{1}", ValueOf(uniqueId), viewIndex);
  OfferToWear(item, *m_heroData);
}

void HeroEquipPanelView::OnPutClick() {
  if (m_heroData->IsGetActive()) RoleHeroes().RequestHeroOneKeyEquipOn(m_heroData->Id);
}

void HeroEquipPanelView::OnOneKeyOff() {
  if (m_heroData->IsGetActive()) RoleHeroes().RequestHeroOneKeyEquipOff(m_heroData->Id);
}

void HeroEquipPanelView::OnCompose() {
  if (!m_heroData->IsGetActive()) return game::ShowTipText("该英雄未解锁");
  UIHeroEquipComposePanelParams params;
  // The panel is told the hero's Id, while the red dot of its button is keyed by CfgId.
  params.HeroData = m_heroData->Id;
  framework::UIMgr::Instance().ShowPanel<UIHeroEquipComposePanel>(params);
}

}  // namespace emberwick::heroes
