// The error codes of the in-process server.
#pragma once

#include <cstdint>

namespace emberwick::legacy {

// Unscoped inside a struct, so that a code compares directly with the Error field of a message.
struct SErrorCode {
  // The fixed 32-bit type holds the six-digit codes, which would not fit in 16 bits.
  enum : int32_t {
    // Zero is also what an unset protobuf integer reads as, unless its schema gives another
    // default, so an Error that nobody filled in compares equal to Success.
    Success = 0,
    AccountNameInValid = 10001,
    PasswordInValid = 10002,
    EnterGameFailed = 10050,
    CreatePlayerNameInValid = 10071,
    CreatePlayerFilterInValid = 10072,
    CreatePlayerEmptyInValid = 10073,
    CreatePlayerAlreadyHave = 10074,
    // From here the codes have six digits, and a new topic usually starts at a multiple of ten:
    // level upgrades at 200020, star upgrades at 200030, quests at 200040. Every value is written
    // out, so adding a code in between shifts no other.
    HeroAlreadyBattle = 200010,
    HeroLevelUpgradeGoldNotEnough = 200020,
    HeroLevelUpgradeExpNotEnough = 200021,
    HeroLevelUpgradeItemNotEnough = 200022,
    HeroLevelUpgradeMaxLevel = 200023,
    HeroStarLevelUpItemNotEnough = 200030,
    HeroStarLevelUpgradeMaxLevel = 200031,
    HeroOpenFailed = 200032,
    HeroOpenItemNotEnough = 200033,
    QuestConfigError = 200040,
    QuestNotFound = 200041,
    QuestAlreadyAccepted = 200042,
    QuestTargetNotMatch = 200042,
    QuestAlreadyCompleted = 200043,
    QuestAchievementConfigError = 200050,
    QuestAchievementNotFound = 200051,
    QuestAchievementCompleted = 200052,
    OfflineRewardTimeNotEnough = 200060,
    OfflineRewardItemNotEnough = 200061,
    PullCardTargetRewardNotMatch = 200070,
    PullCardPullPointNotEnough = 200071,
    PullCardBaseConfigError = 200072,
    PullCardPullCountError = 200073,
    PullCardPriceNotEnough = 200074,
    PullCardTodayPullCountNotEnough = 200075,
    DailyShopNeedItemNotEnough = 200080,
    DailyShopRealMoneyNotEnough = 200081,
    DailyShopCoinMoneyNotEnough = 200082,
  };
};

}  // namespace emberwick::legacy
