// Every event of the game: what the shared layer, the battle, the shell and each feature raise on the game's bus, for
// whoever listens. Members are numbered from 0 in this order, and logs print them by name. The comment beside an event
// lists the arguments that it is raised with; some are classes of the feature that raises it, which this layer need not
// know, since the bus matches arguments with handlers as they come.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::framework {

// clang-format off
#define EMBERWICK_GAME_EVENTS(X) \
  X(RoleNameUpdate) \
  X(FightChopperValueUpdate) \
  X(FightBattleCoinUpdate) /* int64 */ \
  X(FightBattleKillUpdate) /* int */ \
  X(FightMuCaiUpdate) \
  X(FightPointUpdate) /* int */ \
  X(FightChestUpdate) /* int, int */ \
  X(FightItemUpdate) /* int */ \
  X(JoyStickMove) /* Vec2 */ \
  X(OpenChestBox) \
  X(PackageInfo) \
  X(PackageAddItem) /* Item */ \
  X(PackageRemoveItem) /* int, int */ \
  X(PackageUpdateItem) /* Item */ \
  X(EquipSlotUpdate) /* int */ \
  X(EquipComposeMaterialUpdate) \
  X(EquipComposeSuccess) /* list of PropData */ \
  X(EquipOneKeyComposeSuccess) /* list of PropData */ \
  X(SceneFightHeroUnitCountUpdate) /* int */ \
  X(SceneCenterTip) /* string, float */ \
  X(SceneComingWave) /* int */ \
  X(SceneStartWave) /* int */ \
  X(SceneCostResource) /* CfgItemBase, Vec3 */ \
  X(SceneBuyBuff) /* int */ \
  X(SceneDropItemCollect) /* SceneDropItemData */ \
  X(SceneGatherCollect) /* SceneGatherNPC */ \
  X(SceneTriggerSend) \
  X(SceneTriggerExecute) /* TriggerExecuter */ \
  X(SceneTriggerOver) \
  X(SceneHeroTowerCreate) \
  X(SceneHeroTowerUpgrade) \
  X(SceneMonsterDead) /* int, int */ \
  X(SceneMonsterEscape) \
  X(SceneTrapSkill) /* SceneFighterObject */ \
  X(SceneBuffAddPackage) /* int, int */ \
  X(HeroLevelUpdate) \
  X(HeroStarUpdate) \
  X(HeroBattleUpdate) \
  X(HeroGoBattle) \
  X(HeroUpdate) \
  X(HeroOpen) /* int64, int */ \
  X(HeroOpenShowFinished) \
  X(HeroCacheUpdate) \
  X(HeroSkillCastHint) /* int64, int, int */ \
  X(MainTeamBuffUpdate) /* TeamBuffData */ \
  X(MessageSystemTip) /* string, float */ \
  X(MainLevelUpdate) \
  X(MainChapterCountRewardUpdate) /* int, int */ \
  X(DailyLimitUpdate) \
  X(PayRechargeListUpdate) \
  X(GoldMoneyChange) \
  X(RealMoneyChange) \
  X(HeroExpChange) \
  X(RoleExpChange) \
  X(EnergyChange) \
  X(SceneChestBoxCreate) /* SceneChestBox */ \
  X(SceneChestBoxDead) /* SceneChestBox */ \
  X(SceneChestBoxOpen) /* SceneChestBox */ \
  X(SceneChestBoxReborn) /* SceneChestBox */ \
  X(ActiveTreasureBoxInit) \
  X(ActiveTreasureBoxOpenBox) /* list of PropData */ \
  X(ActiveTreasureBoxPointReward) \
  X(ActiveTreasureBoxPointUpdate) \
  X(SceneSectionUpdate) /* int */ \
  X(QuestComplete) /* int: the quest's config id */ \
  X(QuestAccept) /* int: the quest's config id */ \
  X(QuestProgressUpdate) /* int, int: the quest's config id and its new count */ \
  X(QuestAchievementUpdate) \
  X(QuestAchievementCompleted) /* int: the finished achievement's config id */ \
  X(OfflineRewardGet) \
  X(OfflineRewardData) \
  X(PullCardInit) \
  X(PullCardTargetUpdate) \
  X(PullCardGetPull) \
  X(FriendListUpdate) \
  X(FriendAdd) /* int64: the friend id */ \
  X(FriendRemove) /* int64: the friend id */ \
  X(FriendView) \
  X(ChatAddMiniMessage) \
  X(ChatAddMessage) /* SMSData */ \
  X(MailInfoInit) \
  X(MailInfoUpdate) /* int64: the mail id */ \
  X(MailInfoRemove) /* int64: the mail id */ \
  X(MailInfoAdd) /* int64: the mail id */ \
  X(Enter_Game) \
  X(Create_Role) \
  X(Level_Up) \
  X(Game_Logout) \
  X(VerifyLogin) /* SDKLoginInfo, int, int */ \
  X(FirstGiftUpdate) \
  X(GrowthGiftDataUpdate) /* int: the gift's id */ \
  X(GrowthGiftDataBuy) /* int: the gift's id */ \
  X(GrowthGiftTargetUpdate) /* int, int: the gift's id and the target's */ \
  X(MonthCardInfoUpdate) \
  X(SpecialGiftDataInit) \
  X(SpecialGiftDataRemove) /* int: the gift id */ \
  X(SpecialGiftDataAdd) /* int: the gift id */ \
  X(DailyGoalDataInit) \
  X(DailyGoalDataUpdate) \
  X(DailyGoalRewardUpdate) \
  X(DailyGoalPointUpdate) \
  X(FeedBackListUpdate) \
  X(FeedBackDetailUpdate) /* FeedBackDetailInfo */ \
  X(FeedBackSubmitSuss) \
  X(CopyMapDataUpdate) \
  X(CopyMapTowerDataUpdate) \
  X(CopyMapNaDataUpdate) \
  X(CopyMapBossDataUpdate) \
  X(CopyMapBossDamageUpdate) \
  X(CopyMapBossLevelEnd) \
  X(CopyMapBossCurLevelUpdate) /* int: the boss level */ \
  X(CopyMapBossRankUpdate) \
  X(NewUnlockUpdate) /* int */ \
  X(PassportRewardUpdate) /* int: the passport id */ \
  X(PassportRewardBuy) /* int: the passport id */ \
  X(PassportPointUpdate) /* int, int: the passport id and its points */ \
  X(SevenDayDataInit) \
  X(SevenDayDataUpdate) /* int */ \
  X(SevenDayInfoStatusUpdate) \
  X(SevenDayInfoProgressUpdate) /* int, int */ \
  X(SevenDayRewardUpdate) \
  X(SevenDayPointUpdate) \
  X(SevenDayTaskEnd) \
  X(SevenDayEnd) \
  X(CherishGiftInitData) \
  X(CherishGiftUpdate) /* int: the gift id */
// clang-format on

enum class EGameEventEnum : std::int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_GAME_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

enum class UIEventEnum : std::int32_t { CommonHintRefresh };

// The member's name, or the number of a value that is no member.
std::string ToString(EGameEventEnum event);
std::string ToString(UIEventEnum event);

}  // namespace emberwick::framework
