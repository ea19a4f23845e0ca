// The rows of TbUnlockBase that the game asks about by name.
#pragma once

#include <cstdint>

namespace emberwick::game {

// Names for ids that UnlockManager looks up, running from 1001 to 1025 without a gap. Each value
// has to equal the Id of its row: changing one makes its callers ask about another row. If the row
// is missing, the answer depends on the overload of IsLock, as the one with a showTip argument
// says locked and the other says open.
struct UnlockDefine {
  static constexpr int32_t HERO_UPGRADE_UNLOCK_ID = 1001;
  static constexpr int32_t HERO_UPGRADESTAR_UNLOCK_ID = 1002;
  static constexpr int32_t HERO_EQUIP_UNLOCK_ID = 1003;
  static constexpr int32_t MAIN_LEVEL_UNLOCK_ID = 1004;
  static constexpr int32_t DAILY_COPY_MAP_NA_UNLOCK_ID = 1005;
  static constexpr int32_t DAILY_COPY_MAP_TOWER_UNLOCK_ID = 1006;
  static constexpr int32_t DAILY_COPY_MAP_BOSS_UNLOCK_ID = 1007;
  static constexpr int32_t TREASUREBOX_UNLOCK_ID = 1008;
  static constexpr int32_t PACKAGE_UNLOCK_ID = 1009;
  static constexpr int32_t SHOP_UNLOCK_ID = 1010;
  static constexpr int32_t RECHARGE_UNLOCK_ID = 1011;
  static constexpr int32_t MAIN_QUEST_UNLOCK_ID = 1012;
  static constexpr int32_t DAILY_GOAL_DAY_UNLOCK_ID = 1013;
  static constexpr int32_t DAILY_GOAL_WEEK_UNLOCK_ID = 1014;
  static constexpr int32_t MAIL_BOX_UNLOCK_ID = 1015;
  static constexpr int32_t OFFLINE_REWARD_UNLOCK_ID = 1016;
  static constexpr int32_t PULLCARD_UNLOCK_ID = 1017;
  static constexpr int32_t CHAT_UNLOCK_ID = 1018;
  static constexpr int32_t FIRST_GIFT_UNLOCK_ID = 1019;
  static constexpr int32_t MONTH_CARD_UNLOCK_ID = 1020;
  static constexpr int32_t GROWTH_GIFT_UNLOCK_ID = 1021;
  static constexpr int32_t SPECIAL_GIFT_UNLOCK_ID = 1022;
  static constexpr int32_t PASSPORT_NORMAL_UNLOCK_ID = 1023;
  static constexpr int32_t SevenDay_UNLOCK_ID = 1024;
  // An id apart from 1002, so this row and that one are looked up and checked separately.
  static constexpr int32_t HERO_UPGRADESTAR_SHOW_UNLOCK_ID = 1025;
};

}  // namespace emberwick::game
