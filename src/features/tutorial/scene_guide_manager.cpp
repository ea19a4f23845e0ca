/*
 * Runs the guide's groups one at a time. A happening or a direct trigger picks a group,
 * CheckConfigGuide carries out its current step, and the panel's timer calls StartNextStep until
 * the steps run out and EndGuide records the group. Completing a level is a separate path: it
 * resets the run, reports the level and waits until the server's answer or a time limit settles
 * it.
 */
#include "features/tutorial/scene_guide_manager.h"

#include "battle/level/scene_fight_manager.h"
#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "features/tutorial/scene_guide_dispatcher.h"
#include "features/tutorial/ui/ui_scene_guide_panel.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/battle_mode/scene_gate.h"
#include "game/net/server_session.h"
#include "game/role/hero_roster.h"
#include "game/role/role_player_manager.h"

namespace emberwick::tutorial {
namespace {

using config::CfgSceneGuideBase;
using framework::KLog;
using framework::UIMgr;

void LockMovement(bool isLocked) { game::RolePlayerManager::Instance().IsForbidMove = isLocked; }

void EndStepOnPanel() {
  if (auto* panel = UIMgr::Instance().FindPanel<UISceneGuidePanel>()) panel->View().EndStep();
}

}  // namespace

void SceneGuideManager::OnInit() {
  ResetGuideData();
  m_guideGroupDic.clear();
  m_guideEventDic.clear();
  for (const CfgSceneGuideBase& row : config::ConfigureManager::CfgTable().TbSceneGuideBase().DataList()) {
    // Rows with the same GuideId become the steps of one group, in table order. The group's
    // condition comes from its first row alone, so the event fields of later rows have no effect.
    const auto [entry, isNew] = m_guideGroupDic.try_emplace(row.GuideId, row);
    SceneGuideInfo& group = entry->second;
    group.Steps.push_back(&row);
    if (isNew) m_guideEventDic[group.Condition.Kind()].push_back(&group);
  }
  m_guideLevelMgr.Init();
}

void SceneGuideManager::Update() {
  // Looks again at a step that is not marked as running, such as HoldOn, whose movement lock is
  // thereby renewed.
  if (m_checkTimer.IsDue(Clock::Main().GameTime())) CheckConfigGuide();
  if (IsAwaitingCompletion() && Clock::Main().RealTime() >= m_awaitedUntil) {
    KLog::Debug("S2C_SceneGuideCompleteLevel not answered, LevelId:{0}", m_awaitedLevelId);
    OnCompletionAnswered();
  }
}

void SceneGuideManager::ResetGuideData() {
  ResetOnExitGuide();
  m_completed = {};
  m_guideLevelMgr.SetGuideLevelId(0);
  // The wait is dropped without telling the listeners of CompletionSettled.
  m_awaitedLevelId = 0;
}

void SceneGuideManager::OnCompletionAnswered() {
  if (!IsAwaitingCompletion()) return;
  // Cleared before the signal, so that listeners who ask IsAwaitingCompletion already get false.
  // An answer that comes after the time limit stops at the check above and is not signalled twice.
  m_awaitedLevelId = 0;
  m_completionSettled.Emit();
}

void SceneGuideManager::ResetOnExitGuide() {
  if (m_run.Group()) EndStepOnPanel();
  m_run = {};
  m_shownStep = nullptr;
  m_levelId = 0;
  // Counts start afresh for the next level, while completed groups stay completed until
  // ResetGuideData.
  for (auto& [id, group] : m_guideGroupDic) group.Condition.Reset();
  LockMovement(false);
}

void SceneGuideManager::OnSceneEvent(ESceneGuideEvent kind, int32_t id) {
  for (SceneGuideInfo* group : m_guideEventDic[kind]) {
    const int32_t prerequisite = group->Steps.front()->CheckGuideId;
    // Happenings are not counted while the prerequisite is open: a group that needs 3 of an id
    // still needs all 3 once its prerequisite completes.
    if (IsCompletedGuide(group->GroupId()) || (prerequisite > 0 && !IsCompletedGuide(prerequisite))) continue;
    if (group->Condition.UpdateEvent(id)) return SetCurrentGuideCfg(*group);
  }
}

void SceneGuideManager::TriggerGuide(int32_t groupId) {
  if (IsCompletedGuide(groupId)) return KLog::Debug("组已经完成引导:{0} 忽略其他操作", groupId);
  if (const SceneGuideInfo* group = m_guideGroupDic.Find(groupId)) SetCurrentGuideCfg(*group);
}

void SceneGuideManager::SetCurrentGuideCfg(const SceneGuideInfo& group) {
  // Triggering the running group again does not restart it.
  if (&group == m_run.Group()) return;
  // A group that is interrupted by another counts as completed and will not be started again
  // before a reset.
  EndGuide();
  m_run = game::GuideRun<CfgSceneGuideBase>(group);
  CheckConfigGuide();
  UIMgr::Instance().ShowPanel<UISceneGuidePanel>();
}

void SceneGuideManager::StartNextStep() {
  if (!m_run.Group()) return;
  EndStepOnPanel();
  m_run.Advance();
  // Steps that open or close a view come straight back here, so a view step followed by a text
  // step is carried out within one call.
  m_run.Step() ? CheckConfigGuide() : EndGuide();
}

void SceneGuideManager::CheckConfigGuide() {
  const CfgSceneGuideBase* step = m_run.Step();
  if (!step || m_run.IsStepRunning) return;
  switch (game::TypeOf(*step)) {
    case game::ESceneGuideStepType::ShowText:
    case game::ESceneGuideStepType::SpriteShow: return ShowStep(*step);
    case game::ESceneGuideStepType::HoldOn: return LockMovement(step->ForbidMove > 0);
    case game::ESceneGuideStepType::AutoOpenView:
      if (step->ModuleName.empty()) return;
      UIMgr::Instance().ShowPanel(step->ModuleName);
      return StartNextStep();
    case game::ESceneGuideStepType::AutoCloseView:
      if (step->ModuleName.empty()) return;
      UIMgr::Instance().HidePanel(step->ModuleName);
      return StartNextStep();
    case game::ESceneGuideStepType::FindUi: return StartNextStep();
    default: return;
  }
}

void SceneGuideManager::ShowStep(const CfgSceneGuideBase& step) {
  LockMovement(step.ForbidMove > 0);
  m_shownStep = &step;
  // Keeps the periodic check from showing the same step again, which would restart its typing and
  // timer.
  m_run.IsStepRunning = true;
  UISceneGuidePanel& panel = *UIMgr::Instance().GetPanel<UISceneGuidePanel>();
  // The view flushes itself in OnShow, so only a panel that is already visible needs the explicit
  // flush.
  panel.IsShow() ? panel.View().Flush() : panel.Show();
}

void SceneGuideManager::EndGuide() {
  if (!m_run.Group()) return;
  EndStepOnPanel();
  // The id is read from the run, so this must come before the run is cleared.
  m_completed.Add(m_run.Group()->GroupId());
  m_run = {};
  if (!m_shownStep || m_shownStep->EndStepHideUi > 0) UIMgr::Instance().HidePanel<UISceneGuidePanel>();
  SceneGuideDispathcer::SendGuideUpdate(m_completed.ToText());
}

void SceneGuideManager::ExitGame() {
  m_levelId = 0;
  game::EnterCity();
}

void SceneGuideManager::CompleteGuideLevel(int32_t levelId) {
  if (!m_guideLevelMgr.GetGuideLevel(levelId)) return KLog::Debug("完成关卡失败，关卡不存在 GuideLevelId:{0}", levelId);
  ResetOnExitGuide();
  SceneGuideDispathcer::SceneGuideCompleteLevel(levelId);
  m_awaitedLevelId = levelId;
  m_awaitedUntil = Clock::Main().RealTime() + game::ServerSession::kStepTimeLimit;
}

game::HeroList SceneGuideManager::GetBattleHero() const {
  const SceneGuideLevelData* level = m_guideLevelMgr.GetGuideLevel(m_levelId);
  if (!level || level->GetFightHeroList().empty()) return {};
  const auto& offers = level->GetFightHeroList();
  const int32_t opened = battle::SceneFightManager::Instance().OpenHeroCount();
  game::HeroList offer;
  // Each opened chest moves on to the next list: with 3 lists, 0, 1 and 2 opened chests give lists
  // 0, 1 and 2, and from 3 on it is list 0 again.
  for (const int32_t cfgId : offers[opened < std::ssize(offers) ? opened : 0]) {
    // Heroes missing from the roster are skipped, so the offer can be shorter than its list.
    if (game::HeroPtr hero = GetBattleHero(cfgId)) offer.push_back(std::move(hero));
  }
  return offer;
}

game::HeroPtr SceneGuideManager::GetBattleHero(int32_t cfgId) { return game::Roster().GetHeroByCfg(cfgId); }

}  // namespace emberwick::tutorial
