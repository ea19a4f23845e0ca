/*
 * Lets shards unlock a hero and later raise its stars, with common pieces filling a gap. A redraw
 * recounts what is held and needed, and the tap handlers decide from those stored numbers without
 * asking the package again. Requests go out through RoleHeroes(), and the star, unlock and package
 * events bring the next redraw. When shards alone fall short, the upgrade goes by way of
 * UICommonHeroPiecePanel, which calls back with the number of pieces to spend.
 */
#include "features/heroes/ui/detail/tabs/hero_start_info_view.h"

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/ui/widgets/slider.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "features/heroes/ui/growth/ui_common_hero_piece_panel.h"
#include "features/heroes/ui/growth/ui_hero_star_upgrade_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::heroes {
namespace {

using config::ConfigureManager;
using framework::EGameEventEnum;
using framework::UIMgr;
using game::RolePackage;

constexpr char kNotEnoughShards[] = "ui_hero_m_level_star_not_enough_item";

// 0 for a quality that has none.
int32_t CommonPieceId(const game::HeroData& hero) {
  // The constant's dictionary is keyed by quality; a missing row also gives 0.
  const auto* row = config::FindConstant(config::constant::kUniversalShards);
  return row ? row->ValueListDic.ValueOr(hero.QualityType()) : 0;
}

// Built from the config instead of the package, so there is an item to show even when no shard is
// held.
game::ItemPtr ShardsOf(const game::HeroData& hero) {
  return game::Item::Create(hero.CfgHeroBase->NeedItem.Id, hero.CfgHeroBase->NeedItem.Num);
}

}  // namespace

void HeroStartInfoView::OnInit() {
  AddUIButtonOnClick(GetObject("CostItemIcon"),
                     {this, [this] { game::UIItemDetailPanel::Open(ShardsOf(*m_heroData)); }});
  AddUIButtonOnClick(GetObject("Open"), {this, &HeroStartInfoView::OnUnlockRequest});
  AddUIButtonOnClick(GetObject("Upgrade"), {this, &HeroStartInfoView::OnUpgradeClick});
  m_stars.Init(GetObject("StarContanter"));
  m_commonHeroItemView.Init(GetObject("CommonHeroItem"), game::UIItemDetailPanel::Opener());
}

void HeroStartInfoView::OnShow() {
  // Comes before the subscriptions, and fills the id set that OnPackageChange filters by.
  Flush();
  auto& events = framework::GameEventController::Instance();
  events.AddEvent(EGameEventEnum::HeroStarUpdate, {this, &HeroStartInfoView::OnStarLevelUp});
  events.AddEvent(EGameEventEnum::HeroOpen, {this, &HeroStartInfoView::OnHeroOpen});
  ListenToPackage(this, {this, &HeroStartInfoView::OnPackageChange});
}

void HeroStartInfoView::OnFlush() {
  const game::HeroData& hero = *m_heroData;
  // One value serves both dots, since only one of the two buttons is active at a time.
  const bool isAffordable = game::RedDotManager::Instance().GetValue(red_dot::StarUp(hero.CfgId)) > 0;
  SetActive(GetObject("UpgradeReddot"), isAffordable);
  SetActive(GetObject("OpenReddot"), isAffordable);
  SetActive(GetObject("Upgrade"), hero.IsGetActive());
  SetActive(GetObject("Open"), !hero.IsGetActive());
  // Part of the redraw, so an update that arrives while the tab is open slides it in again and
  // reports the end again.
  PlayEntry().OnComplete(PanelAnimationEndCallBack);
  m_stars.SetStarLevel(hero.StarLevel);
  // Both updates must run before the dimming below, which reads the counts they store.
  UpdateShards();
  UpdateCommonPieces();
  // Grey while a tap would only be told why not.
  SetDimmed(GetObject("Upgrade"), hero.IsMaxStar() || m_haveNum + m_haveCommonNum < m_costItemNum);
  SetDimmed(GetObject("Open"), m_haveNum < m_costItemNum);
}

void HeroStartInfoView::UpdateShards() {
  const game::HeroData& hero = *m_heroData;
  const config::CfgNeedItem& shards = hero.CfgHeroBase->NeedItem;
  // Ids are added and not removed, so shards of a hero shown earlier can still cause a redraw.
  m_costItemIds.insert(shards.Id);
  if (const auto* row = ConfigureManager::CfgTable().TbItemBase().GetOrDefault(shards.Id)) {
    SetSprite(GetObject("CostItemIcon"), game::UISpriteAtlas::ItemAtlas, row->Icon);
  }
  m_haveNum = RolePackage().GetItemNumber(shards.Id);
  // The price has two sources: the unlock price until the hero is active, then the row of its
  // current star.
  m_costItemNum = hero.IsGetActive() ? hero.CfgStarAttribute->CostItemNum : shards.Num;
  SetText(GetObject("Progress"), hero.IsGetActive() && hero.IsMaxStar()
                                     ? framework::Localize("ui_hero_m_level_star_max2")
                                     : Format("{0}/{1}", m_haveNum, m_costItemNum));
  // The last star costs nothing, and shows a full bar.
  const float progress = m_costItemNum > 0 ? static_cast<float>(m_haveNum) / static_cast<float>(m_costItemNum) : 1.f;
  // 12 held of 20 gives 0.6. Without the casts the division would be one of integers and give 0.
  GetObject<engine::Slider>("Fill")->SetValue(progress);
}

void HeroStartInfoView::UpdateCommonPieces() {
  // Null for a hero that is not active, so common pieces never count towards an unlock.
  const game::ItemPtr pieces = m_heroData->IsGetActive() ? RolePackage().GetItem(CommonPieceId(*m_heroData)) : nullptr;
  m_haveCommonNum = pieces ? RolePackage().GetItemNumber(pieces->ItemId) : 0;
  if (pieces) m_costItemIds.insert(pieces->ItemId);
  if (m_haveCommonNum <= 0) return m_commonHeroItemView.Hide();
  m_commonHeroItemView.SetData(pieces);
  m_commonHeroItemView.SetCountText(m_haveCommonNum);
  m_commonHeroItemView.Show();
}

void HeroStartInfoView::OnUpgradeClick() {
  // The last star costs nothing, so it passes this check and reaches the tip about the maximum.
  if (m_haveNum + m_haveCommonNum < m_costItemNum) return game::ShowTip(kNotEnoughShards);
  if (m_heroData->IsMaxStar()) return game::ShowTip("ui_hero_m_level_star_max");
  // Shards are used first: if they cover the price, no common pieces are sent.
  if (m_haveNum >= m_costItemNum) return RoleHeroes().StarLevelUp(m_heroData->Id, 0);

  // Reached only if shards fall short and pieces close the gap, as with 12 + 10 against 20. So
  // m_haveCommonNum is above 0 here, and the item view holds the pieces that are handed over.
  UICommonHeroPieceParams params;
  params.Item = ShardsOf(*m_heroData);
  params.PieceItem = m_commonHeroItemView.Item();
  params.HeroId = m_heroData->Id;
  params.ConfirmAction = {this, &HeroStartInfoView::OnCommonUpgradeStar};
  UIMgr::Instance().ShowPanel<UICommonHeroPiecePanel>(params);
}

void HeroStartInfoView::OnCommonUpgradeStar(int32_t fillCommonCount) {
  UIMgr::Instance().HidePanel<UICommonHeroPiecePanel>();
  // Hiding the tab clears the hero, and that can happen while the panel is open.
  if (!m_heroData) return;
  // The player may have chosen fewer pieces than the gap needs: 12 + 5 against 20 ends in the tip.
  if (m_haveNum + fillCommonCount < m_costItemNum) return game::ShowTip(kNotEnoughShards);
  RoleHeroes().StarLevelUp(m_heroData->Id, fillCommonCount);
}

void HeroStartInfoView::OnUnlockRequest() {
  if (m_haveNum < m_costItemNum) return game::ShowTip("ui_hero_m_unlock_not_enough_item");
  // Unlocking goes by CfgId, while raising a star goes by Id.
  RoleHeroes().OpenHero(m_heroData->CfgId);
}

void HeroStartInfoView::OnStarLevelUp() {
  game::ShowTip("ui_hero_m_levelStar");
  if (!game::UnlockManager::Instance().IsLock(game::UnlockDefine::HERO_UPGRADESTAR_SHOW_UNLOCK_ID, false)) {
    UIMgr::Instance().ShowPanel<UIHeroStarUpgradePanel>();
  }
  Flush();
}

void HeroStartInfoView::OnHeroOpen(int64_t, int32_t) {
  game::ShowTip("ui_hero_m_unlock");
  Flush();
}

void HeroStartInfoView::OnPackageChange(int32_t itemId) {
  // Other items leave the counts as they are, and skipping them also spares the player the
  // slide-in.
  if (m_costItemIds.contains(itemId)) Flush();
}

}  // namespace emberwick::heroes
