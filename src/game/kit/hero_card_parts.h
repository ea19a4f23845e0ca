// The pieces that every kind of hero card has.
#pragma once

#include <string_view>
#include <vector>

#include "framework/presentation/ui/ui_view_base.h"
#include "game/role/hero_data.h"

namespace emberwick::game {

// One place of a star row: a picture of one, two or three stars, or nothing.
class HeroStarView : public framework::UIViewBase {
 public:
  void SetStar(int32_t count);
  void SetStarGrey(bool isGrey);

 private:
  void OnInit() override { m_starImage = FindComponent<engine::Image>("StarImg"); }

  Handle<engine::Image> m_starImage;
};

// A star level in groups of three, on `hero_stars`.
class HeroStarRow {
 public:
  // How many stars the place at `index` shows.
  static int32_t StarsAt(int32_t starLevel, int32_t index);

  // Each child of the root is one place.
  void Init(engine::Node* root);
  void SetStarLevel(int32_t starLevel);
  const std::vector<Owned<HeroStarView>>& Stars() const { return m_starViewList; }

 private:
  std::vector<Owned<HeroStarView>> m_starViewList;
};

// A career without a badge row leaves the image as it is.
void ShowCareerIcon(framework::Maybe<engine::Image> image, int32_t career);
// Shows one of UISpriteAtlas's quality names at the sprite's own size.
void ShowQualityName(framework::Maybe<engine::Image> image, std::string_view spriteName);
// Tints the card's "CircleGlow" and "BackGlow".
void ShowQualityGlows(const framework::UIViewBase& card, int32_t quality);

}  // namespace emberwick::game
