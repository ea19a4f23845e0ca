/*
 * Turns a small number, a quality or a star count, into a sprite name or a colour. Each getter
 * hands its own table to Pick, which checks the range and gives the fallback for a number outside
 * it. The tables count from 1, except the item one, which counts from 0. The returned views point
 * at string literals and so stay valid for the whole run.
 */
#include "game/kit/ui_sprite_atlas.h"

#include <initializer_list>

namespace emberwick::game {
namespace {

// Fallback of the frame and background getters; the other name getters fall back to an empty view.
constexpr std::string_view kPlainFrame = "HeroCard_frame_blue";

// The entries are numbered from `first`.
template <class T = std::string_view>
T Pick(int32_t number, std::initializer_list<std::type_identity_t<T>> entries, T otherwise = {}, int32_t first = 1) {
  // With three entries and `first` at 1, number 3 gives index 2, the last one; 4 gives index 3 and
  // falls back, as does 0, which fails the first test. The entries take no part in deducing T: it
  // comes from `otherwise`, or is std::string_view when that gives no type.
  return number >= first && number - first < std::ssize(entries) ? entries.begin()[number - first] : otherwise;
}

}  // namespace

std::string_view UISpriteAtlas::GetHeroCardBottomSprite(int32_t quality) {
  return Pick(quality, {"HeroCard_frame_red", "HeroCard_frame_purple", "HeroCard_frame_yellow"}, kPlainFrame);
}

std::string_view UISpriteAtlas::GetHeroCardBottomCSprite(int32_t quality) {
  return Pick(quality, {"HeroCard_frame_red_c", "HeroCard_frame_purple_c", "HeroCard_frame_yellow_c"}, kPlainFrame);
}

std::string_view UISpriteAtlas::GetHeroCardCenterSprite(int32_t quality) {
  return Pick(quality, {"HeroCard_frame_red_front", "HeroCard_frame_purple_front", "HeroCard_frame_yellow_front"},
              kPlainFrame);
}

std::string_view UISpriteAtlas::GetHeroMainBgSprite(int32_t quality) {
  return Pick(quality, {"UIHeroMainAtlas_Bg_Red", "UIHeroMainAtlas_Bg_Purple", "UIHeroMainAtlas_Bg_Yellow"},
              kPlainFrame);
}

std::string_view UISpriteAtlas::GetHeroNewUnlockBgSprite(int32_t quality) {
  return Pick(quality,
              {"UIHeroMainAtlas_ShowBg_Red01", "UIHeroMainAtlas_ShowBg_Purple01", "UIHeroMainAtlas_ShowBg_Yellow01"},
              kPlainFrame);
}

std::string_view UISpriteAtlas::GetHeroQualityName(int32_t quality) {
  return Pick(quality, {"UICommon_SSR", "UICommon_S", "UICommon_SR"});
}

std::string_view UISpriteAtlas::GetHeroQualityNameSmall(int32_t quality) {
  return Pick(quality, {"UICommon_SSR_small", "UICommon_S_small", "UICommon_SR_small"});
}

std::string_view UISpriteAtlas::GetHeroQualityNameBig(int32_t quality) {
  return Pick(quality, {"UICommon_SSR_big", "UICommon_S_big", "UICommon_SR_big"});
}

Color UISpriteAtlas::GetHeroCardBackGlowColor(int32_t quality) {
  return Pick(quality, {HeroCardRedBackGlow, HeroCardPurpleBackGlow, HeroCardGoldBackGlow}, Color{1, 1, 1, 1});
}

Color UISpriteAtlas::GetHeroCardCircleGlowColor(int32_t quality) {
  return Pick(quality, {HeroCardRedCircleGlow, HeroCardPurpleCircleGlow, HeroCardGoldCircleGlow}, Color{1, 1, 1, 1});
}

std::string_view UISpriteAtlas::GetHeroStarSprite(int32_t starCount) {
  return Pick(starCount,
              {"HeroSelectAtlas_grade_star_1", "HeroSelectAtlas_grade_star_2", "HeroSelectAtlas_grade_star_3"});
}

// Starts at 0, so a number means another colour than in the hero tables: 1 is green here and red
// there.
std::string_view UISpriteAtlas::GetItemQualitySprite(int32_t quality) {
  return Pick(quality,
              {"equipment_frame_brown", "equipment_frame_green", "equipment_frame_blue", "equipment_frame_purple",
               "equipment_frame_yellow", "equipment_frame_red"},
              {}, 0);
}

}  // namespace emberwick::game
