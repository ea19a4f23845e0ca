// The running battle: its start, its timer, the happenings that decide it, and its end.
#pragma once

#include <memory>

#include "battle/level/cards/fight_hero_manager.h"
#include "battle/level/drops/scene_fight_drop.h"
#include "battle/level/economy/battle_economy.h"
#include "battle/level/sections/scene_level_section_mgr.h"
#include "battle/level/targets/scene_fight_target.h"
#include "battle/level/waves/wave_manager.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"
#include "framework/core/singleton.h"
#include "framework/core/time/time_task.h"
#include "game/battle_mode/battle_mode.h"
#include "game/kit/countdown.h"

namespace emberwick::combat {
class DamageAction;
}  // namespace emberwick::combat

namespace emberwick::battle {

class SceneChestBox;
class SceneDropItem;
class SceneFighterObject;
class SceneGatherNPC;
class SceneMonster;
class SceneNPC;
class SceneObstacle;
class TriggerExecuter;

// Coins, prices and the battle package are its BattleEconomy half.
class SceneFightManager : public framework::Singleton<SceneFightManager, BattleEconomy> {
 public:
  static inline const std::vector<int32_t> DefaultShowResList{0, 1, 2, 3};

  // Fights the level of `mode`, which must have one. The scene logic loads sections and waves afterwards.
  void InitBattle(std::shared_ptr<game::BattleMode> mode, int32_t battleTime, int32_t sceneId);
  // Damage counts at once; the timer, the joystick and the monsters follow after the ready sequence.
  void ReadyToGo();
  // For a mode that starts silently: no show, no timer and no joystick.
  void ReadyToGoSilent();
  void Update();
  // Settles and reports the battle. Only the first call of a battle counts.
  void EndFight();
  // Stops whatever is under way, reporting nothing.
  void OnChangeMap();
  // The timer stands while the player is asked to choose, and the seconds that the choice takes are not lost. The
  // fight itself goes on.
  void HoldClock(bool isHeld);

  // The only place where hit points fall (fight_events.cpp, like the rest of this group).
  void Attack(SceneFighterObject* caster, SceneFighterObject* targetFighter, int64_t damage);
  void OnHeroDead(SceneFighterObject* obj);
  void OnNPCDead(SceneNPC* sceneNpc);
  void OnMonsterEscape(SceneMonster* monster);
  int32_t OnOpenObstacle(int32_t type, SceneObstacle* sceneObstacle);
  void SceneDropCollect(SceneDropItem* dropItem);
  void SetLevelAttribute(float levelAttribute);
  // For a monster that a monster point let loose: its blows go to a mode that counts them.
  void WatchPointMonster(SceneMonster& monster);

  // What chests and cards grant (economy/chest_rewards.cpp). `heroId` is a config id.
  void OnOpenChestBox(SceneChestBox* sceneChestBox);
  void GenerateSceneHeroUnit(int32_t heroId);
  // `senderId` is the opened chest, where the tower is put.
  void GenerateSceneHeroTower(int64_t senderId, int32_t heroId);
  // The caller takes the price.
  void UpgradeHeroTower(int64_t towerId, int32_t heroId);

  bool IsFighting() const { return m_isFighting; }
  // The mode of the battle under way, and of the one that has just ended; null between battles.
  game::BattleMode* Mode() const { return m_mode.get(); }
  // Null before the first battle.
  SceneFightTarget* FightTarget() const { return m_fightTarget.get(); }
  SceneLevelSectionMgr& LevelSectionMgr() { return m_sceneLevelSectionMgr; }
  battle::WaveManager& WaveManager() { return m_waveManager; }
  battle::FightHeroManager& FightHeroManager() { return m_fightHeroManager; }

  // Seconds left.
  int32_t BattleTime() const { return m_battleTime; }
  const std::string& LevelName() const { return m_levelName; }
  const std::string& LevelDesc() const { return m_levelDesc; }
  bool BattleResult() const { return m_battleResult; }
  // Heroes added or raised from cards.
  int32_t OpenHeroCount() const { return m_openHeroCount; }
  int32_t CurrentKillMonsterCount() const { return m_killMonsterCount; }
  bool IsShowFightUI() const { return m_isShowFightUI; }
  bool IsCanInitiativeExit() const { return m_isCanInitiativeExit; }
  bool IsShowTime() const { return m_isShowTime; }
  // The keys of the counters that the battle screen shows.
  const std::vector<int32_t>& ShowResList() const { return m_showResList; }
  void SetShowResList(std::vector<int32_t> list) { m_showResList = std::move(list); }

  // With whether the battle was won.
  Signal<bool> CompleteCallback;
  // Every second, with the seconds left.
  Signal<int32_t> TimeLeftCallback;
  Signal<> ReadyToGoCallback;

 private:
  engine::Routine ReadySequence();
  engine::Routine SilentReadySequence();
  // False when the fight is already on, or over.
  bool BeginFight();
  void MonsterEnableBehavior();
  void OnTick(int32_t secondsLeft);
  void SetResult(bool result);
  void StandUnitsDown();
  void SendComplete() const;
  void OpenResult();
  // Ends the ready sequence, the timer, the waves and the listening.
  void StopBattle();

  void ListenToLevel();
  void TellMode(game::EBattleEvent kind, int32_t id) const;
  void OnMonsterKilled(SceneMonster& monster);
  void SendKillMonster(int32_t monsterId, int32_t monsterType) const;
  void SceneGatherCollect(SceneGatherNPC* gatherNpc);
  void SceneTriggerEvent(const TriggerExecuter& triggerExecuter);
  void OnPointMonsterHit(combat::DamageAction* blow);

  void OpenHeroChest(SceneChestBox& chest);
  void OpenMonsterChest(SceneChestBox& chest);
  void OpenTowerChest(SceneChestBox& chest);
  void OpenUpgradeChest(SceneChestBox& chest);
  void PayAndClose(SceneChestBox& chest, int32_t price);
  void ReportOpened(const SceneChestBox& chest);

  std::shared_ptr<game::BattleMode> m_mode;
  int32_t m_sceneId = 0;
  bool m_isFighting = false;
  // Also while there is no battle.
  bool m_hasEnded = true;
  bool m_battleResult = false;
  int32_t m_battleTime = 0;
  bool m_isClockHeld = false;
  int32_t m_killMonsterCount = 0;
  int32_t m_openHeroCount = 0;

  std::string m_levelName;
  std::string m_levelDesc;
  game::PropList m_rewards;
  bool m_isShowFightUI = true;
  bool m_isKillBossEndFight = false;
  bool m_isCanInitiativeExit = true;
  bool m_isShowTime = true;
  std::vector<int32_t> m_showResList = DefaultShowResList;

  std::unique_ptr<SceneFightTarget> m_fightTarget;
  battle::FightHeroManager m_fightHeroManager;
  SceneLevelSectionMgr m_sceneLevelSectionMgr;
  battle::WaveManager m_waveManager;
  SceneFightDrop m_sceneFightDrop;

  engine::RoutineHandle m_readyRoutine;
  game::Countdown m_battleCountdown;
  Handle<framework::TimeTask> m_openResultTask;
};

}  // namespace emberwick::battle
