/*
 * Runs a chest's opening as a timed task that ticks every 0.1 s and ends in Open(), or opens the
 * chest at once when the configured delay is not positive. Death stops the countdown and books the
 * chest's removal by its id. Disposal cancels both tasks and destroys the head.
 */
#include "battle/level/chests/scene_chest_monster.h"

#include "battle/hud/heads/chest_heads.h"
#include "battle/level/chests/scene_chest_manager.h"

namespace emberwick::battle {
namespace {

using framework::TimeTaskManager;

constexpr float kCountdownStep = 0.1f;
constexpr float kSecondsUntilRemoved = 2;

}  // namespace

void SceneChestMonster::OnPlayerModelLoaded() {
  LoadHead("MonsterChestHead", *this, m_head, {this, [this] { m_head->SetConditionTextActive(false); }});
}

void SceneChestMonster::OpenChestBox() {
  // The flag is exchanged last, so a call refused for death or a missing config does not use up
  // the single opening.
  if (IsDead() || !m_chestCfg || std::exchange(m_isOpened, true)) return;
  if (OpenColdTime() <= 0) return OnRealOpenChest();
  if (m_head) m_head->SetActiveColdTimeRoot(true);
  m_coldTask = TimeTaskManager::Instance().AddTask({this, &SceneChestMonster::OnCDtime}, OpenColdTime(), kCountdownStep,
                                                   {this, &SceneChestMonster::OnRealOpenChest});
}

void SceneChestMonster::OnCDtime() {
  ShowCountdown(m_cdTime);
  m_cdTime += kCountdownStep;
}

void SceneChestMonster::OnRealOpenChest() {
  // Each tick shows the time before adding its step, so the full time is passed here to bring the
  // head to 0 s left.
  ShowCountdown(OpenColdTime());
  Open();
}

void SceneChestMonster::ShowCountdown(float elapsed) {
  if (!m_head) return;
  m_head->SetColdTime(OpenColdTime() - elapsed);
  // Without a delay the bar counts as full, which also avoids dividing by zero.
  m_head->SetColdTimeProgress(OpenColdTime() > 0 ? elapsed / OpenColdTime() : 1);
}

void SceneChestMonster::OnDead() {
  SceneChestBox::OnDead();
  ClearAttacker();
  TimeTaskManager::Instance().RemoveTask(m_coldTask);
  m_deadTask = TimeTaskManager::Instance().AddTask(
      {this, [this] { SceneChestManager::Instance().DelChest(Info()->UniqueId); }}, kSecondsUntilRemoved);
  if (m_head) m_head->SetActive(false);
}

void SceneChestMonster::OnDispose() {
  TimeTaskManager::Instance().RemoveTask(m_coldTask);
  TimeTaskManager::Instance().RemoveTask(m_deadTask);
  DestroyHead(m_head);
  SceneChestBox::OnDispose();
}

}  // namespace emberwick::battle
