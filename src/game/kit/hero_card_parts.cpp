/*
 * Draws the stars, career badge, quality name and glows of a hero card from sprites and colours
 * looked up in UISpriteAtlas and the config table. HeroStarRow splits one star level over its
 * places with StarsAt, and each HeroStarView shows its share as a single picture.
 */
#include "game/kit/hero_card_parts.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::game {

using engine::Image;
using framework::Maybe;
using framework::UIViewBase;
using game::UISpriteAtlas;

void HeroStarView::SetStar(int32_t count) {
  const std::string_view sprite = UISpriteAtlas::GetHeroStarSprite(count);
  SetSprite(m_starImage, UISpriteAtlas::HeroSelectAtlas, sprite);
  // An empty name means that there is no picture for this count, so the image is hidden.
  SetActive(m_starImage, !sprite.empty());
}

void HeroStarView::SetStarGrey(bool isGrey) {
  if (m_starImage) m_starImage->SetGrey(isGrey);
}

int32_t HeroStarRow::StarsAt(int32_t starLevel, int32_t index) {
  constexpr int32_t kGroup = HeroDefine::MAX_STAR_SLIPT_NUM;
  // With groups of three and a level of 7 within the cap, places 0 to 3 show 3, 3, 1 and 0; the
  // last comes from 7 - 9 = -2, clamped up to 0.
  return std::clamp(std::min(starLevel, HeroDefine::MAX_STAR_LEVEL) - index * kGroup, 0, kGroup);
}

void HeroStarRow::Init(engine::Node* root) { m_starViewList = UIViewBase::CreateChildViews<HeroStarView>(root); }

void HeroStarRow::SetStarLevel(int32_t starLevel) {
  int32_t index = 0;
  for (const auto& star : m_starViewList) {
    star->SetStar(StarsAt(starLevel, index++));
    // A new level takes the grey away, so SetStarGrey has to follow SetStarLevel.
    star->SetStarGrey(false);
  }
}

void ShowCareerIcon(Maybe<Image> image, int32_t career) {
  constexpr int32_t kCareerBadges = 200;
  const auto* badge = config::ConfigureManager::CfgTable().TbHeroAbilityIdentify().GetOrDefault(kCareerBadges + career);
  if (badge) UIViewBase::SetSprite(image, badge->AtlasName, badge->IconName);
}

void ShowQualityName(Maybe<Image> image, std::string_view spriteName) {
  UIViewBase::SetSprite(image, UISpriteAtlas::CommonAtlas, spriteName);
  if (image && image->GetSprite()) image->GetRect().SetSize(image->GetSprite()->size);
}

void ShowQualityGlows(const UIViewBase& card, int32_t quality) {
  if (auto* glow = card.GetObject<Image>("CircleGlow")) {
    glow->SetColor(UISpriteAtlas::GetHeroCardCircleGlowColor(quality));
  }
  if (auto* glow = card.GetObject<Image>("BackGlow")) glow->SetColor(UISpriteAtlas::GetHeroCardBackGlowColor(quality));
}

}  // namespace emberwick::game
