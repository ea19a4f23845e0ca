// The events that the shared layer, the battle and the shell raise. The comment beside an event lists the arguments
// that it is raised with. A feature keeps its own events in an enumeration of its own, with its own bus.
#pragma once

#include <cstdint>
#include <span>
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
  X(GoldMoneyChange) \
  X(RealMoneyChange) \
  X(HeroExpChange) \
  X(RoleExpChange) \
  X(EnergyChange) \
  X(SceneChestBoxCreate) /* SceneChestBox */ \
  X(SceneChestBoxDead) /* SceneChestBox */ \
  X(SceneChestBoxOpen) /* SceneChestBox */ \
  X(SceneChestBoxReborn) /* SceneChestBox */ \
  X(SceneSectionUpdate) /* int */ \
  X(OfflineRewardGet) \
  X(Enter_Game) \
  X(Create_Role) \
  X(Level_Up) \
  X(Game_Logout) \
  X(VerifyLogin) /* SDKLoginInfo, int, int */ \
  X(CopyMapBossDamageUpdate) \
  X(CopyMapBossLevelEnd) \
  X(CopyMapBossCurLevelUpdate) /* int */ \
  X(NewUnlockUpdate) /* int */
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

// The name of a member of an enumeration whose members are numbered from 0 in the order of `names`, or the number of
// a value that is no member. What the ToString of a feature's own events is made of.
std::string NameOrNumber(std::span<const char* const> names, int32_t value);

}  // namespace emberwick::framework
