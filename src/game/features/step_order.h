// The order in which the role hub takes the managers through each step. Later managers rely on earlier ones, so the
// order is fixed here and not by who registers first.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/features/feature_registry.h"

namespace emberwick::game::step_order {

// When the game's managers are made, after the shared ones.
inline constexpr std::array<std::string_view, 3> kBoot = {"MainLevelManager", "ActiveTreasureBoxManager",
                                                          "ChatManager"};

inline constexpr std::array<std::string_view, 24> kInit = {
    "DailyLimitShopManager", "PayRechargeManager",     "HeroManager",      "RolePlayerDispatcher",
    "QuestManager",          "PullCardManager",        "GuideManager",     "SceneGuideManager",
    "FriendManager",         "MailBoxManager",         "FirstGiftManager", "GrowthGiftManager",
    "SpecialGiftManager",    "MonthCardManager",       "DailyGoalManager", "DailyCopyMapManager",
    "FeedBackManager",       "PassportAchievementMgr", "PackageManager",   "SevenDayMgr",
    "GiftCodeManager",       "CherishGiftManager",     "GameAnnouncement", "RoleNaming",
};

// Right after the role record took the entry data.
inline constexpr std::array<std::string_view, 1> kLoadRole = {"ActivityManager"};

inline constexpr std::array<std::string_view, 11> kEnterGame = {
    "FirstGiftManager",    "MonthCardManager",         "SpecialGiftManager", "DailyGoalManager",
    "DailyCopyMapManager", "ActiveTreasureBoxManager", "OfflineRewardMgr",   "PullCardDispatcher",
    "MailBoxManager",      "PassportAchievementMgr",   "AudioSettings",
};

// Once the city's screens are up, when every guide scene is finished.
inline constexpr std::array<std::string_view, 1> kEnterCity = {"GameAnnouncement"};

inline constexpr std::array<std::string_view, 25> kLogout = {
    "RedDotManager",     "DailyLimitShopManager",  "PayRechargeManager", "OfflineRewardMgr", "PullCardManager",
    "GuideManager",      "SceneGuideManager",      "FriendManager",      "MailBoxManager",   "FirstGiftManager",
    "GrowthGiftManager", "SpecialGiftManager",     "MonthCardManager",   "DailyGoalManager", "DailyCopyMapManager",
    "FeedBackManager",   "PassportAchievementMgr", "HeroManager",        "SevenDayMgr",      "QuestManager",
    "PackageManager",    "GiftCodeManager",        "CherishGiftManager", "MainLevelManager", "ActivityManager",
};

inline constexpr std::array<std::string_view, 22> kDispose = {
    "DailyLimitShopManager", "PayRechargeManager",     "HeroManager",      "RolePlayerDispatcher",
    "QuestManager",          "PullCardManager",        "GuideManager",     "SceneGuideManager",
    "FriendManager",         "MailBoxManager",         "FirstGiftManager", "GrowthGiftManager",
    "SpecialGiftManager",    "MonthCardManager",       "DailyGoalManager", "DailyCopyMapManager",
    "FeedBackManager",       "PassportAchievementMgr", "SevenDayMgr",      "GiftCodeManager",
    "GameAnnouncement",      "CherishGiftManager",
};

inline constexpr std::array<std::string_view, 2> kUpdate = {"GuideManager", "SceneGuideManager"};

// The slots of one step, in order.
std::span<const std::string_view> Of(Step step);

}  // namespace emberwick::game::step_order
