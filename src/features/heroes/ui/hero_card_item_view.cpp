/*
 * Fills hero cards and the battle slots that wrap them. A card takes a hero in SetHeroData, which
 * picks the owned or the locked look, and on showing it subscribes to that hero's red dot. Hiding
 * drops both the subscription and the hero, so a card has to be filled again before it is shown
 * again. A slot forwards its hero to an inner card and swaps that card for an empty place when
 * there is none.
 */
#include "features/heroes/ui/hero_card_item_view.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/widgets/slider.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "framework/core/text/localization_manager.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"

namespace emberwick::heroes {

using framework::Localize;
using game::RedDotManager;
using game::UISpriteAtlas;

void HeroCardItemView::Init(int32_t index, engine::Node* root, HeroCardHandler onSelect) {
  // Index and handler are stored first, so they are in place before the root is set up and can be
  // clicked.
  ViewIndex = index;
  m_selectHandle = std::move(onSelect);
  Init(root);
}

void HeroCardItemView::OnInit() {
  m_stars.Init(GetObject("StarContanter"));
  // The lambda reads the handler and ViewIndex at the moment of the click, so both can be replaced
  // later without registering again.
  AddUIButtonOnClick(Root(), {this, [this] { m_selectHandle(ViewIndex, game::HeroPtr(m_heroData)); }});
}

void HeroCardItemView::OnShow() {
  // Drops the path of an earlier hero first, since a card can be refilled with another hero
  // between two showings.
  StopListening();
  if (!m_heroData) return;
  m_redDotPath = red_dot::Card(m_heroData->CfgHeroBase->Id);
  RedDotManager::Instance().AddListener(m_redDotPath, {this, &HeroCardItemView::OnRedDotRefresh});
  // Applies the current value at once, so the dot is right before the next change is reported.
  OnRedDotRefresh(m_redDotPath, RedDotManager::Instance().GetValue(m_redDotPath));
}

void HeroCardItemView::OnHide() {
  StopListening();
  m_heroData = nullptr;
}

void HeroCardItemView::OnDispose() {
  OnHide();
  ClearUIButtonOnClick(Root());
}

void HeroCardItemView::SetHeroData(const game::HeroPtr& hero) {
  if (!hero) return;
  m_heroData = hero;
  // From here on each widget is set for both cases, owned and locked, because a reused card still
  // carries the look of its previous hero.
  const int32_t quality = hero->QualityType();
  SetText(GetObject("Name"), Localize(hero->Name));
  SetSprite(GetObject("CharacterIcon"), UISpriteAtlas::HeroHeadAtlas, hero->CfgHeroBase->HeadIcon);
  SetSprite(GetObject("HeroCarItem"), UISpriteAtlas::HeroCardAtlas, UISpriteAtlas::GetHeroCardBottomSprite(quality));
  game::ShowQualityName(GetObject("QualitySpr"), UISpriteAtlas::GetHeroQualityNameSmall(quality));
  game::ShowCareerIcon(GetObject("RoleTypeIcon"), hero->Career());
  game::ShowQualityGlows(*this, quality);

  const bool isOwned = hero->IsGetActive();
  SetActive(GetObject("NewFlag"), isOwned && RoleHeroes().IsNewFlag(hero->CfgId));
  SetActive(GetObject("Level_Text"), isOwned);
  SetActive(GetObject("StarContanter"), isOwned);
  SetActive(GetObject("UnLockProgressSlider"), !isOwned);
  isOwned ? ShowOwned(*hero) : ShowLocked(*hero);
}

void HeroCardItemView::ShowOwned(const game::HeroData& hero) {
  SetActive(GetObject("CanUnlock"), false);
  SetText(GetObject("Level_Text"), Localize("ui_hero_m_lv_des", hero.Level));
  m_stars.SetStarLevel(hero.StarLevel);
  SetGrey(false);
}

// With 30 of 50 shards the text is a white "30/50" and the card stays grey; with 50 of 50 it turns
// green, CanUnlock appears and the grey is lifted.
void HeroCardItemView::ShowLocked(const game::HeroData& hero) {
  const config::CfgNeedItem& shards = hero.CfgHeroBase->NeedItem;
  const int64_t have = game::RolePlayerManager::Instance().GetPackageItemNumber(shards.Id);
  const bool isEnough = have >= shards.Num;
  SetActive(GetObject("CanUnlock"), isEnough);
  SetText(GetObject("UnLockProgress"),
          Format("<color={0}>{1}/{2}</color>", isEnough ? "#00FF00" : "#FFFFFF", have, shards.Num));
  // A need of 0 gives no fraction to show, so the slider keeps its last fill; the card still
  // counts as unlockable, since any stock of 0 or more is enough.
  if (shards.Num != 0) framework::UICommonMethod::SetSlider(GetObject("UnLockProgressSlider"), have, shards.Num);
  SetGrey(!isEnough);
}

void HeroCardItemView::SetGrey(bool isGrey) {
  for (const char* key :
       {"HeroCarItem", "QualitySpr", "CharacterIcon", "CircleGlow", "BackGlow", "RoleTypeIcon", "TypeBorder"}) {
    // Keys that the template lacks, or that carry no image, are skipped.
    if (auto* image = GetObject<engine::Image>(key)) image->SetGrey(isGrey);
  }
}

void HeroCardItemView::OnRedDotRefresh(const std::string& path, int32_t value) {
  // Ignores a report that arrives for a path the card no longer follows.
  if (m_heroData && path == m_redDotPath) SetActive(GetObject("Reddot"), value > 0);
}

void HeroCardItemView::StopListening() {
  if (m_redDotPath.empty()) return;
  // Removal names the same owner and method as AddListener did, and needs the path, which is
  // therefore cleared only afterwards.
  RedDotManager::Instance().RemoveListener(m_redDotPath, {this, &HeroCardItemView::OnRedDotRefresh});
  m_redDotPath.clear();
}

void HeroBattleCardItemView::Init(int32_t index, engine::Node* root, HeroCardHandler onHero,
                                  Delegate<void(int32_t, int64_t)> onEmpty) {
  // Must precede the base Init: OnInit hands Index to the inner card, which keeps its own copy.
  Index = index;
  m_handler = std::move(onHero);
  m_emptyHandler = std::move(onEmpty);
  UIViewBase::Init(root);
}

void HeroBattleCardItemView::OnInit() {
  m_heroCardItem->Init(Index, GetObject("HeroCardItem"), {this, &HeroBattleCardItemView::OnCardClick});
  AddOnClick(GetObject("Empty"), {this, [this](engine::Node*) { m_emptyHandler(Index, 0); }});
}

void HeroBattleCardItemView::SetHeroData(const game::HeroPtr& hero) {
  // The hero goes in before Show, because showing subscribes to the hero's dot. For null this call
  // changes nothing, and it is Hide that makes the card forget its old hero.
  m_heroCardItem->SetHeroData(hero);
  hero ? m_heroCardItem->Show() : m_heroCardItem->Hide();
  SetActive(GetObject("Empty"), !hero);
}

void HeroBattleCardItemView::PlayAnimation(float delay) {
  // Grows from whatever scale the root has now, so the pop is seen only after ResetAnimation has
  // set it to zero. OutBack overshoots full size a little before settling.
  TweenScale(*Root(), kOne, 0.2f).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

}  // namespace emberwick::heroes
