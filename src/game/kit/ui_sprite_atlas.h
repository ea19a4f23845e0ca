// The atlases' addresses, and the sprites and colours that stand for hero and item quality.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/maths.h"

namespace emberwick::game {

// Holds no state: the addresses and colours are compile-time constants, and the getters depend on
// nothing but their argument.
struct UISpriteAtlas {
  static constexpr char ItemAtlas[] = "UIItemAtlas";
  static constexpr char HeroHeadAtlas[] = "UIHeroHeadAtlas";
  static constexpr char HeroHeadsmallAtlas[] = "UIHeroHeadsmallAtlas";
  static constexpr char HeroCardAtlas[] = "UIHeroCardAtlas";
  static constexpr char ShopAtlas[] = "UIShopAtlas";
  static constexpr char TowerTileAtlas[] = "UITowerTileAtlas";
  static constexpr char SkillAtlas[] = "UISkillAtlas";
  static constexpr char HeadAtlas[] = "HeadAtlas";
  static constexpr char ActivityAtlas[] = "UIActivityAtlas";
  static constexpr char HeroInfoAtlas[] = "UIHeroInfoAtlas";
  static constexpr char HeroSelectAtlas[] = "UIHeroSelectAtlas";
  static constexpr char UIHeroMainAtlas[] = "UIHeroMainAtlas";
  static constexpr char HeroShowAtlas[] = "UIHeroShowAtlas";
  static constexpr char CommonAtlas[] = "UICommonAtlas";
  static constexpr char BuffAtlas[] = "UIBuffAtlas";
  // The address says Chest where the constant says Treasure, so a search for one does not find the
  // other.
  static constexpr char TreasureBoxAtlas[] = "UIChestBoxAtlas";
  static constexpr char FightMainAtlas[] = "UIFightMainAtlas";
  static constexpr char MailBoxAtlas[] = "UIMailBoxAtlas";
  static constexpr char PassportAtlas[] = "UIPassportAtlas";
  static constexpr char CherishGiftAtlas[] = "UICherishGiftAtlas";
  static constexpr char RankAtlas[] = "UIRankAtlas";

  // Channels run from 0 to 1. The float divisor matters: 118 / 255.f is about 0.46, while 118 /
  // 255 would be an integer division and give 0.
  static constexpr Color HeroCardRedBackGlow{118 / 255.f, 33 / 255.f, 42 / 255.f, 1};
  static constexpr Color HeroCardPurpleBackGlow{152 / 255.f, 13 / 255.f, 192 / 255.f, 1};
  static constexpr Color HeroCardGoldBackGlow{225 / 255.f, 212 / 255.f, 25 / 255.f, 1};
  // A full channel is written as 1, the same as 255 / 255.f: this red is 1, about 0.55 and about
  // 0.47.
  static constexpr Color HeroCardRedCircleGlow{1, 140 / 255.f, 121 / 255.f, 1};
  static constexpr Color HeroCardPurpleCircleGlow{132 / 255.f, 121 / 255.f, 1, 1};
  static constexpr Color HeroCardGoldCircleGlow{233 / 255.f, 1, 121 / 255.f, 1};

  // By EHeroQualityType. Any other quality has a plain blue frame, no name and white glows.
  static std::string_view GetHeroCardBottomSprite(int32_t quality);
  // Only qualities 1 to 3 have a name that ends in _c; the fallback is the same blue frame that
  // GetHeroCardBottomSprite gives.
  static std::string_view GetHeroCardBottomCSprite(int32_t quality);
  static std::string_view GetHeroCardCenterSprite(int32_t quality);
  static std::string_view GetHeroMainBgSprite(int32_t quality);
  static std::string_view GetHeroNewUnlockBgSprite(int32_t quality);
  // The numbers do not follow the letters: 1 is SSR, 2 is S and 3 is SR. The small and big
  // variants keep that order.
  static std::string_view GetHeroQualityName(int32_t quality);
  static std::string_view GetHeroQualityNameSmall(int32_t quality);
  static std::string_view GetHeroQualityNameBig(int32_t quality);
  // Follows the order of the frames, red, purple, yellow; the Gold glow goes with the yellow
  // frame.
  static Color GetHeroCardBackGlowColor(int32_t quality);
  static Color GetHeroCardCircleGlowColor(int32_t quality);

  // Empty outside 1 to 3.
  static std::string_view GetHeroStarSprite(int32_t starCount);
  // Empty outside 0 to 5.
  static std::string_view GetItemQualitySprite(int32_t quality);
};

}  // namespace emberwick::game
