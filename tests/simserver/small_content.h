// A tiny game for testing the server's rules, so that no test depends on the real game's balance.
#pragma once

#include <cstdint>

#include "simserver/server_context.h"

namespace emberwick::simserver::small {

inline constexpr int32_t kGold = 99990001;
inline constexpr int32_t kGems = 99990002;
inline constexpr int32_t kEnergy = 99990003;
inline constexpr int32_t kHeroExp = 99980001;
inline constexpr int32_t kTicket = 91030001;

inline constexpr int32_t kOre = 1001;    // Stacks of 10; kept after a battle.
inline constexpr int32_t kWood = 1002;   // Of a type that is not kept after a battle.
inline constexpr int32_t kTorch = 1003;  // Of a kept type, but for the battle only.
inline constexpr int32_t kShard = 1101;  // Every hero's: 5 unlock one, 4 raise its star.
inline constexpr int32_t kCommonShard = 1102;
inline constexpr int32_t kSword = 2001;  // Part 1, career 1; three make a kFineSword.
inline constexpr int32_t kFineSword = 2002;
inline constexpr int32_t kBow = 2003;        // Part 1, career 2.
inline constexpr int32_t kCap = 2004;        // Part 2, any career; stacks of 5.
inline constexpr int32_t kChest = 4001;      // 10 gold, and 2 ore or 1 shard.
inline constexpr int32_t kChoice = 5001;     // 3 ore or 2 shards.
inline constexpr int32_t kHourglass = 1201;  // 100 seconds of offline reward.

inline constexpr int32_t kFestival = 1;     // An open activity.
inline constexpr int32_t kFair = 2;         // One that is listed but being made.
inline constexpr int32_t kHidden = 3;       // One of an unknown use type, so not listed.
inline constexpr int32_t kGemPack = 11;     // 6 yuan: 60 gems, and 60 more the first time.
inline constexpr int32_t kBigGemPack = 12;  // 30 yuan: 300 gems, and 300 more the first time.
// The daily shop sells one ore a row. Group 1 holds kOreForGems alone, group 2 the other two; kNotDaily is not of it.
inline constexpr int32_t kOreForGems = 21;  // 10 gems, twice a day.
inline constexpr int32_t kOreForGold = 22;  // 5 gold, without a limit.
inline constexpr int32_t kOreForWood = 23;  // 3 wood, without a limit.
inline constexpr int32_t kNotDaily = 24;
// A new role is given quests 11 to 13. Completing 11 (two kills) gives 14 (a boss) and 15 (any hero at level 2).
// Each quest pays its id in gold. Achievements 1 to 3 each count two completed quests and pay 10 gems times the id.
inline constexpr int32_t kQuestKills = 11;
inline constexpr int32_t kQuestHeroLevel = 12;      // Hero 1 at level 3.
inline constexpr int32_t kQuestChapterLevels = 13;  // Two levels of chapter 1.
inline constexpr int32_t kQuestBoss = 14;
inline constexpr int32_t kQuestAnyLevel = 15;

inline constexpr int32_t kRat = 3001;   // An ordinary monster.
inline constexpr int32_t kOgre = 3002;  // A boss.

// First gifts: kFirstGift (6 yuan, 100 gems) and then kLastFirstGift (30 yuan, 50 gold). Special gifts, for an hour:
// kLevelGift at role level 1 (6 yuan, 70 gems), kChapterGift once chapter 2 is reached (30 yuan, 90 gold).
inline constexpr int32_t kFirstGift = 31;
inline constexpr int32_t kLastFirstGift = 32;
inline constexpr int32_t kLevelGift = 41;
inline constexpr int32_t kChapterGift = 42;

inline constexpr int32_t kSevenDayPoints = 91050001;
inline constexpr int32_t kLoginTask = 101;
inline constexpr int32_t kWinTask = 201;
inline constexpr int32_t kNextWinTask = 202;
inline constexpr int32_t kHeroTask = 301;
// Daily goals: 2 kills and 1 login a day, and 3 kills a week; chests at 20 and 40 daily points and 30 weekly.
inline constexpr int32_t kDailyPoints = 91020001;
inline constexpr int32_t kWeeklyPoints = 91020002;
inline constexpr int32_t kDailyKills = 11;
inline constexpr int32_t kDailyLogin = 12;
inline constexpr int32_t kWeeklyKills = 21;

// Cherish gifts: kFreeGift (5 gold), then kNextFreeGift (2 ore), then kPaidGift (pay row 1, 50 gems), a chain.
inline constexpr int32_t kFreeGift = 31;
inline constexpr int32_t kNextFreeGift = 32;
inline constexpr int32_t kPaidGift = 33;
// Passport kPassport costs pay row 2 and gives 100 gold. Its levels 41 to 43 (group 7) need 10, 20 and 30
// kPassportPoints and pay the level's id in gold, and in gems with the passport bought; level 49 is of group 8.
inline constexpr int32_t kPassport = 1001;
inline constexpr int32_t kPassportPoints = 91040001;
inline constexpr int32_t kOtherGroupLevel = 49;

// The daily boss: kBossA for 2 days, then kBossB for 1, then kBossA again. Its levels 1 to 3 are passed at 100, 300
// and 600 damage; each level's first drop is kOre, and the run that passes level L (or the last) pays L gems as
// final rewards. Rank tiers 1 to 3 and 4 to 10 pay 10 and 20 gold. Rivals: Rook at 500 damage, Wren at 50.
inline constexpr int32_t kBossA = 11;
inline constexpr int32_t kBossB = 12;
inline constexpr int32_t kBossScene = 950;

// Daily dungeons kBossCopy and kTowerCopy refill to 2 and 3 tickets a day, and kNaCopy to none, as its ticket is
// kTicket, which other tests count; an entry costs 1 of kNaCopy, 2 of kBossCopy and 1 of kTowerCopy.
// Levels 1 to 3 of the ladder are fought in scenes 951 to 953 and pay 10 gold times the level; those of the tower in
// scenes 961 to 963 and pay the level in gems.
inline constexpr int32_t kNaCopy = 1001;
inline constexpr int32_t kBossCopy = 1002;
inline constexpr int32_t kTowerCopy = 1003;
inline constexpr int32_t kBossTicket = 91030002;
inline constexpr int32_t kTowerTicket = 91030003;

// Heroes 1 to 12 are of career 1, and 1 and 2 are the starting heroes. They have three levels and three stars; the
// first level costs 100 gold, 50 experience and 2 ore.
//
// Chapters 1 and 2 are the same row of levels: the start 1, then 2, then the end 3. A level is fought in scene
// 100 x chapter + level and pays 20 gold, battle points are hero experience, and a chapter pays 30 gems and a ticket.
// A level's battle fields 5 of kRat and 1 of kOgre.
// Count reward 11 pays 5 ore for two levels of chapter 1. Guide levels 1001 and 1002 pay 7 gold each.
// Offline, chapter 1 brings 0.3 gold a second and chapter 2 brings 0.01 ore.
// Every activity is fought in scene 900 and can bring a stack of ore. A win of kFestival pays 7 gems and 11 gold, from
// two reward rows, and names a third that is missing. Its battle fields kRat without end and 2 of kOgre.
//
// The seven-day event lasts three days, paid in kSevenDayPoints: on day 1 a login, on day 2 two wins and then three
// (a chain), on day 3 a hero at level 2. Boxes 1 and 2 need 10 and 30 points and hold 3 and 6 gems.
const ServerContent& Content();
// The same game in a content of the caller's, for a test that adds tables of its own.
void Fill(ServerContent& content);

}  // namespace emberwick::simserver::small
