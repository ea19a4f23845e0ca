// The rows of TbConstDefine. Each comment names the slot that holds the value.
#pragma once

#include "config/generated/constants.h"

namespace emberwick::config {

// That row of the client's tables, or null.
const CfgConstDefine* FindConstant(int id);

}  // namespace emberwick::config

namespace emberwick::config::constant {

inline constexpr int kMaxBattleLevel = 1001;          // ValueInt: of a hero unit or tower.
inline constexpr int kHeroCardsPerDraw = 1002;        // ValueInt
inline constexpr int kBattleLevelProperty = 1003;     // ValueList: basis points, from battle level 1.
inline constexpr int kHeroChestPrices = 1004;         // ValueList: battle coins, from a team of one.
inline constexpr int kBattleLevelSkill = 1005;        // ValueList: basis points, from battle level 1.
inline constexpr int kBattlePointItem = 1006;         // ValueInt: the item that battle points are paid in.
inline constexpr int kAttackMoveSpeedRatio = 1008;    // ValueInt: per mille.
inline constexpr int kPullPrices = 1009;              // ValueList: gems for one pull and for ten.
inline constexpr int kFirstPullCount = 1010;          // ValueInt: pulls that use the first-pulls rule.
inline constexpr int kPullTipPause = 1011;            // ValueInt: milliseconds.
inline constexpr int kStartingHeroes = 1012;          // ValueList: hero ids.
inline constexpr int kDailyPullLimit = 1013;          // ValueInt
inline constexpr int kHeroDisplayMode = 1016;         // ValueInt: 0 3D model, 1 picture, 2 2D model.
inline constexpr int kTowerEntryCost = 1017;          // ValueList: ticket item, count, and a third value.
inline constexpr int kNaEntryCost = 1018;             // ValueList: likewise.
inline constexpr int kBossEntryCost = 1019;           // ValueList: likewise.
inline constexpr int kBuffsOnSale = 1021;             // ValueList: at least three buff ids.
inline constexpr int kBuffPrices = 1022;              // ValueList: battle coins, by buffs already bought.
inline constexpr int kTowerUpgradePrices = 1023;      // ValueList: battle coins, from the step to level 2.
inline constexpr int kUniversalShards = 1027;         // ValueListDic: hero quality to item.
inline constexpr int kHeroMoveSpeed = 1028;           // ValueInt: basis points of units a second.
inline constexpr int kBattlePackageItemTypes = 1029;  // ValueList
inline constexpr int kChestCheckRadius = 1030;        // ValueInt: basis points of a unit.
inline constexpr int kNpcCheckRadius = 1031;          // ValueInt: basis points of a unit.
inline constexpr int kUsableItemTypes = 1035;         // ValueList
inline constexpr int kPullTicketItem = 1036;          // ValueInt
inline constexpr int kRedDotChapters = 1037;          // ValueList: chapters whose levels carry red dots.
inline constexpr int kLevelUpRedDotLimits = 1038;     // ValueListDic: hero to the last level with a red dot.

}  // namespace emberwick::config::constant
