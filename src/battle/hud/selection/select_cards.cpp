/*
 * Fills the cards a player picks from, one kind for heroes and one for buffs. Both store their
 * config id in m_id and share the click set up by the base, which reports that id. The hero card
 * also looks at the battlefield, to tell a newcomer from a hero who would gain a level.
 */
#include "battle/hud/selection/select_cards.h"

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::battle {

using framework::Localize;
using game::UISpriteAtlas;

void SelectCardView::OnInit() {
  // Reads m_id at the click, not here, so a card filled again later reports its new content.
  AddUIButtonOnClick(Root(), {this, [this] { OnSelectCard(m_id); }});
}

void HeroSelectCardView::OnInit() {
  // Without the base call the card would show but not answer clicks.
  SelectCardView::OnInit();
  m_stars.Init(GetObject("HeroStarRoot"));
}

void HeroSelectCardView::SetHeroData(const game::HeroData& hero) {
  m_id = hero.CfgId;
  const int32_t quality = hero.QualityType();
  SetText(GetObject("RoleName"), Localize(hero.Name));
  SetText(GetObject("RoleDes"), Localize(hero.CfgHeroBase->RoleDes));
  m_stars.SetStarLevel(hero.StarLevel);
  game::ShowCareerIcon(GetObject("RoleTypeIcon"), hero.Career());
  SetSprite(GetObject("RoleImg"), UISpriteAtlas::HeroHeadAtlas, hero.CfgHeroBase->HeadIcon);
  SetSprite(GetObject("HeroCardItem"), UISpriteAtlas::HeroCardAtlas, UISpriteAtlas::GetHeroCardBottomCSprite(quality));
  SetSprite(GetObject("Centerbg"), UISpriteAtlas::HeroCardAtlas, UISpriteAtlas::GetHeroCardCenterSprite(quality));
  game::ShowQualityGlows(*this, quality);
  game::ShowQualityName(GetObject("QualitySpr"), UISpriteAtlas::GetHeroQualityName(quality));
  // Without a main team the count keeps its previous text.
  if (const MainTeamUnit* team = MainTeam()) {
    SetText(GetObject("TotalRoleCount"), std::to_string(team->GetCareerHeroCount(hero.Career())));
  }
  ShowFieldState(hero);
}

// A hero with no unit on the field is marked new and the level texts are hidden; otherwise the
// card describes the level the unit would reach. Both sides are set on each call, as the card may
// have shown another hero before.
void HeroSelectCardView::ShowFieldState(const game::HeroData& hero) {
  const SceneFighterHeroUnit* unit = SceneFighterHeroUnitManager::Instance().GetUnitByCfgId(hero.CfgId);
  SetActive(GetObject("New"), !unit);
  SetActive(GetObject("NextLevel"), unit != nullptr);
  SetActive(GetObject("NextLevelDes"), unit != nullptr);
  if (!unit) return;
  const int32_t next = unit->GetLevel() + 1;
  // If the highest level were 5, a unit at 4 would show level 5 and what it brings, while one at 5
  // would show the maximum text and no number.
  const bool canRise = next <= SceneFighterHeroUnitManager::HeroMaxLevel();
  SetText(GetObject("NextLevel"), canRise ? Localize("ui_select_hero_lv", next) : "");
  SetText(GetObject("NextLevelDes"), Localize(canRise ? hero.GetLevelProperty(next) : "ui_select_hero_maxlevel"));
}

void HeroSelectCardView::SetRecommend(bool enable) {
  SetActive(GetObject("RecRoot"), enable);
  // Turning the mark off must also remove the particles, which live in their own slot and not in
  // RecRoot's active state.
  if (!enable) return m_particleSystem.Remove();
  m_particleSystem.Play("Effect_UI_RecommendedChoose", GetObject("ParticaleRoot"), {.order = 50});
}

void OtherSelectCardView::SetBuffData(const config::CfgBuff& buff) {
  m_id = buff.Id;
  const bool hasIcon = !buff.IconAtlas.empty() && !buff.Icon.empty();
  // A buff lacking its atlas or its icon name is logged, not refused: the card still gets its name
  // and description and can be chosen.
  if (!hasIcon) {
    framework::KLog::Error("buff.IconAtlas == null || buff.Icon == null  BuffId:{0}   Name:{1}", buff.Id, buff.Name);
  }
  SetSprite(GetObject("RoleImg"), buff.IconAtlas, hasIcon ? buff.Icon : "");
  SetText(GetObject("RoleName"), Localize(buff.Name));
  SetText(GetObject("RoleTypeText"), Localize(buff.DescKey));
}

}  // namespace emberwick::battle
