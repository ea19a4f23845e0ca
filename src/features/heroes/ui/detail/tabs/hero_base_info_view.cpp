/*
 * Fills the level tab from its hero and asks for level-ups. The button only sends the request; the
 * HeroLevelUpdate event reports the result, and its handler shows a tip, raises HeroCacheUpdate
 * and redraws. Each redraw builds the cost list anew from the hero's level row and looks up the
 * amounts held.
 */
#include "features/heroes/ui/detail/tabs/hero_base_info_view.h"

#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using game::ItemDefine;

// Gold and experience come first, each only if it costs something, and items fill the places left
// up to INIT_PROP_COUNT. With both currencies three items fit, with one of them four; further
// items are dropped.
game::PropList CostsOf(const config::CfgHeroLevelAttribute& level) {
  game::PropList costs;
  if (level.CostGold > 0) costs.emplace_back(ItemDefine::COMMON_ID_GOLD, level.CostGold, false);
  if (level.CostExp > 0) costs.emplace_back(ItemDefine::COMMON_ID_HERO_EXP, level.CostExp, false);
  for (const config::CfgNeedItem& item : level.CostItems) {
    if (costs.size() < HeroBaseInfoView::INIT_PROP_COUNT) costs.emplace_back(item);
  }
  return costs;
}

}  // namespace

void HeroBaseInfoView::CostItemView::OnInit() {
  AddUIButtonOnClick(Root(), {this, [this] { game::UIItemDetailPanel::Open(m_data.Prop()); }});
}

void HeroBaseInfoView::CostItemView::SetData(const game::PropData& entry, int64_t held) {
  m_data = entry;
  SetSprite(GetObject("Icon"), game::UISpriteAtlas::ItemAtlas, entry.Def() ? entry.Def()->Icon : "");
  // Only the held amount is coloured, since the tag closes before the slash. Red means too few:
  // 499 of 500 is red, 500 of 500 is white.
  SetText(GetObject("Value"),
          Format("{0}{1}</color>/{2}", held < entry.Number() ? "<color=#FF0000>" : "<color=#FFFFFF>",
                 framework::UINumberHelper::FormatCurrency(held, 0), entry.Number()));
}

void HeroBaseInfoView::OnInit() {
  // Takes the hero at tap time, so the button acts for whichever hero SetData gave last.
  AddUIButtonOnClick(GetObject("Upgrade"), {this, [this] { RoleHeroes().LevelUp(m_heroData->Id); }});
  m_costItemViews.Init(GetObject("CostItem"), GetObject("CostContainer"));
}

void HeroBaseInfoView::OnShow() {
  // The redraw dereferences m_heroData, so SetData must come before the showing.
  Flush();
  PlayEntry();
  // Added at each showing, because the base's OnHide removes it.
  GameEventController::Instance().AddEvent(EGameEventEnum::HeroLevelUpdate,
                                           {this, &HeroBaseInfoView::OnHeroLevelUpdate});
}

void HeroBaseInfoView::OnFlush() {
  const game::HeroData& hero = *m_heroData;
  SetText(GetObject("AbilityAttack"), ShortNumber(hero.GetAttack()));
  SetText(GetObject("AbilityDefense"), ShortNumber(hero.GetDefence()));
  SetText(GetObject("AbilityHp"), ShortNumber(hero.GetHp()));
  SetText(GetObject("AbilityFightValue"), ShortNumber(hero.GetFightValue()));
  m_costItemViews.Bind(CostsOf(*hero.CfgLevelAttribute), [](CostItemView& cell, const game::PropData& cost) {
    cell.SetData(cost, game::RolePlayerManager::Instance().GetPackageItemNumber(cost.Id()));
  });
  // A hero that is not active still shows attributes and costs, but no button.
  SetActive(GetObject("Upgrade"), hero.IsGetActive());
  SetActive(GetObject("UpgradeReddot"), game::RedDotManager::Instance().GetValue(red_dot::LevelUp(hero.CfgId)) > 0);
}

void HeroBaseInfoView::OnHeroLevelUpdate() {
  game::ShowTip("ui_hero_m_level_upgrade_success");
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroCacheUpdate);
  Flush();
}

}  // namespace emberwick::heroes
