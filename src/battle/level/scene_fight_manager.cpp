/*
 * Leads a battle from its setup to its result. InitBattle copies the level's settings and builds
 * the target, ReadyToGo or ReadyToGoSilent starts a timed opening, EndFight settles and reports
 * the outcome, and OnChangeMap breaks everything off. m_isFighting lets the waves update and keeps
 * the opening from starting twice, while m_hasEnded refuses a late start or a second end. EndFight
 * leaves the result and the rewards in place, because OpenResult reads them some seconds later.
 */
#include "battle/level/scene_fight_manager.h"

#include "battle/level/battle_panels.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/team/team_unit_manager.h"
#include "engine/base/type_name.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/camera/camera_mgr.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/net/net_mgr.h"
#include "protocol/live/battle.h"

namespace emberwick::battle {
namespace {

using namespace framework;

constexpr float kSecondsBeforeReady = 1;
constexpr float kSecondsFromReadyToGo = 1.5f;
constexpr float kSecondsBeforeResult = 5;
constexpr float kEndCameraDistance = 15;
constexpr float kEndCameraSeconds = 4.5f;

void ForEachMonsterBehavior(void (BehaviorComponent::*action)()) {
  // A copy of the list, so that an action which adds or removes monsters does not upset the loop.
  const std::vector<SceneMonster*> monsters = SceneMonsterManager::Instance().GetMonsterList();
  for (const SceneMonster* monster : monsters) {
    if (auto* behavior = monster->GetComponent<BehaviorComponent>()) (behavior->*action)();
  }
}

}  // namespace

void SceneFightManager::InitBattle(std::shared_ptr<game::BattleMode> mode, int32_t battleTime, int32_t sceneId) {
  // Checked before anything changes, so a refused call leaves the earlier state as it was.
  if (!mode || !mode->LevelData()) throw std::invalid_argument("a battle needs a mode with a level");
  const game::ISceneFightData& battleData = *mode->LevelData();
  ResetEconomy();
  // battleData still refers to the level after the move, because m_mode now keeps the mode alive.
  m_mode = std::move(mode);
  m_sceneId = sceneId;
  m_battleTime = battleTime;
  m_isClockHeld = false;
  m_killMonsterCount = 0;
  m_openHeroCount = 0;
  m_battleResult = false;
  m_hasEnded = false;

  m_rewards = battleData.GetRewardList();
  m_levelName = battleData.Name();
  m_levelDesc = battleData.Desc();
  m_isShowFightUI = battleData.IsShowFightUI();
  m_isKillBossEndFight = battleData.IsKillBossEndFight();
  m_isCanInitiativeExit = battleData.IsCanInitiativeExit();
  m_isShowTime = battleData.IsShowTime();
  m_fightTarget = SceneFightTarget::CreateTarget(battleData.LevelType());
  m_fightTarget->Init(battleData.TypeValue());

  m_sceneLevelSectionMgr.ClearSection();
  m_sceneFightDrop.Init(sceneId);
  m_fightHeroManager.BattleInit(m_mode->Heroes());
  // Clears what an earlier battle registered, so that ListenToLevel does not subscribe this object
  // twice.
  GameEventController::Instance().RemoveEventsOf(this);
  ListenToLevel();
}

void SceneFightManager::ReadyToGo() {
  if (m_hasEnded || (m_mode && m_mode->HoldsReadyToGo())) return;
  if (BeginFight()) m_readyRoutine = CoroutineManager::StartCoroutine(ReadySequence());
}

// Does not ask whether the mode holds the start, and its sequence leaves out the sound, the
// callback, the countdown and the joystick. Only the monsters are set going.
void SceneFightManager::ReadyToGoSilent() {
  if (BeginFight()) m_readyRoutine = CoroutineManager::StartCoroutine(SilentReadySequence());
}

bool SceneFightManager::BeginFight() {
  if (m_hasEnded) return false;
  if (m_isShowFightUI) UIMgr::Instance().ShowPanel(panel::kFightMain);
  // True for the first call only, so a second one shows the panel again but starts no second
  // routine.
  return !std::exchange(m_isFighting, true);
}

engine::Routine SceneFightManager::ReadySequence() {
  co_yield engine::wait::Seconds(kSecondsBeforeReady);
  AudioManager::Instance().PlaySFX("battle_readygo");
  UIMgr::Instance().HidePanel(panel::kFightTip);
  ReadyToGoCallback.Emit();

  co_yield engine::wait::Seconds(kSecondsFromReadyToGo);
  // The clock starts 2.5 seconds after ReadyToGo: 1 before the callback and 1.5 after it. With a
  // battle time of 0 or less there is no countdown, and the fight must end in another way.
  if (m_battleTime > 0) {
    m_battleCountdown.Start(m_battleTime, {this, &SceneFightManager::OnTick}, {this, &SceneFightManager::EndFight});
    // HoldClock may have been called before the countdown was running, so the remembered state is
    // applied to it now.
    m_battleCountdown.Hold(m_isClockHeld);
  }
  UIMgr::Instance().ShowPanel(panel::kJoyStick);
  MonsterEnableBehavior();
}

engine::Routine SceneFightManager::SilentReadySequence() {
  co_yield engine::wait::Seconds(kSecondsBeforeReady);
  MonsterEnableBehavior();
}

void SceneFightManager::MonsterEnableBehavior() {
  ForEachMonsterBehavior(&BehaviorComponent::EnableBehavior);
  m_waveManager.StartSpawn();
}

void SceneFightManager::Update() {
  if (m_isFighting) m_waveManager.Update();
}

void SceneFightManager::HoldClock(bool isHeld) {
  m_isClockHeld = isHeld;
  m_battleCountdown.Hold(isHeld);
}

void SceneFightManager::OnTick(int32_t secondsLeft) {
  // The time left replaces the time given to InitBattle, and EndFight reads it to tell whether the
  // clock ran out.
  m_battleTime = secondsLeft;
  TimeLeftCallback.Emit(secondsLeft);
}

void SceneFightManager::EndFight() {
  // The countdown is not the only possible caller, and the report and the callback below must go
  // out once. The flag is set first, so a call from within these steps returns too.
  if (std::exchange(m_hasEnded, true)) return;
  m_isFighting = false;
  m_waveManager.EndSpawn();
  // The mode's own verdict comes first, and the target decides only if there is none. This must
  // precede SendComplete and the callback, which read the result.
  SetResult(m_mode->EndResult().value_or(m_fightTarget->IsComplete()));
  if (auto rewards = m_mode->EndRewards()) m_rewards = std::move(*rewards);

  for (const char* name : {panel::kFightTip, panel::kHeroSelect, panel::kJoyStick}) UIMgr::Instance().HidePanel(name);
  m_mode->OnFightEnd();
  CameraMgr::Instance().SetDistance(kEndCameraDistance, kEndCameraSeconds);
  // The handle is kept so that OnChangeMap can withdraw the task. StopBattle below leaves it
  // running.
  m_openResultTask = TimeTaskManager::Instance().AddTask({this, &SceneFightManager::OpenResult}, kSecondsBeforeResult);
  if (m_battleTime <= 0) AudioManager::Instance().PlaySFX("battle_timeisover");

  StandUnitsDown();
  StopBattle();
  m_sceneLevelSectionMgr.OnEndFight();
  SendComplete();
  CompleteCallback.Emit(m_battleResult);
}

void SceneFightManager::SetResult(bool result) {
  const SceneFightTarget& target = *m_fightTarget;
  KLog::Debug("SetResult:{0} TargetType:{1}  TargetCount:{2}  TargetNumber:{3}", result ? "True" : "False",
              ShortTypeName(typeid(target)), target.Count(), target.Number());
  m_battleResult = result;
}

void SceneFightManager::StandUnitsDown() {
  ForEachMonsterBehavior(&BehaviorComponent::DisableBehavior);
  MainTeamUnit* team = MainTeam();
  // The monsters are already stopped by now, so a scene without a team still stands them down.
  if (!team) return;
  for (SceneFighterObject* hero : team->GetHeroList()) hero->WingFightAction();
  if (team->IsAllHeroDead()) team->Dead();
  team->StopMove();
  team->StopAttack();
}

void SceneFightManager::SendComplete() const {
  const std::optional<int32_t> battleType = m_mode->ServerBattleType();
  // A mode without a server battle type has nothing to report, so no message is sent.
  if (!battleType) return;
  live::C2S_BattleEnd_Test report;
  report.set_battletype(*battleType);
  report.set_sceneid(m_sceneId);
  report.set_result(m_battleResult ? 1 : 0);
  report.set_pointcount(PointCount());
  for (const game::ItemPtr& stack : KeptItems()) {
    live::C2S_BattleEnd_Test_Rewards* reward = report.add_rewards();
    reward->set_itemcfgid(stack->ItemId);
    reward->set_itemnum(stack->Count);
  }
  game::NetMgr::Instance().Send(report);
}

void SceneFightManager::OpenResult() {
  UIMgr::Instance().HidePanel(panel::kFightMain);
  UIParamsFinishedPanel params;
  params.isSuccess = m_battleResult;
  // The panel gets a copy, so what is added below does not change m_rewards. Points are cashed
  // only after a win, while the kept items are listed after a defeat too.
  params.PropDataList = m_rewards;
  if (m_battleResult) CashPoints(params.PropDataList);
  for (const game::ItemPtr& stack : KeptItems()) {
    params.PropDataList.emplace_back(stack->ItemId, stack->Count, stack->IsBind);
  }
  UIMgr::Instance().ShowPanel(panel::kFightFinished, &params);
  AudioManager::Instance().PlaySFX("battle_end");
}

void SceneFightManager::OnChangeMap() {
  m_isFighting = false;
  // The mode is released below, so a late EndFight has to return before it reads m_mode. This flag
  // also makes ReadyToGo and BeginFight refuse.
  m_hasEnded = true;
  TimeTaskManager::Instance().RemoveTask(m_openResultTask);
  StopBattle();
  m_showResList = DefaultShowResList;
  m_mode = nullptr;
}

// Runs at the end of a fight and again on the change of map, so every step here has to bear being
// repeated.
void SceneFightManager::StopBattle() {
  // The fight may end during the opening, and the routine would otherwise go on to start the clock
  // and the monsters.
  CoroutineManager::StopCoroutine(m_readyRoutine);
  m_battleCountdown.Stop();
  m_waveManager.Reset();
  m_fightHeroManager.BattleEnd();
  GameEventController::Instance().RemoveEventsOf(this);
}

}  // namespace emberwick::battle
