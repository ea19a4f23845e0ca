/*
 * InitWave builds the wave objects, StartSpawn begins the first, and Update drives whichever is
 * current. When a wave's time is up it calls OnWaveEnd, which schedules NextWave after a pause,
 * until the list runs out and EndSpawn closes the run. The current wave is a plain pointer into
 * the owned list, so the two must be cleared together.
 */
#include "battle/level/waves/wave_manager.h"

#include "engine/base/format.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::battle {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using framework::TimeTaskManager;

std::optional<config::WaveConfigData> WaveManager::Load(int32_t waveId) {
  const auto file = framework::ResourceMgr::Instance().LoadAssetSync<engine::TextAsset>(Format("wave_{0}", waveId));
  if (!file) {
    KLog::Error("无法找到波次配置表文件 wave_{0}.json", waveId);
    return std::nullopt;
  }
  try {
    return config::WaveConfigData::Parse(file->text);
  } catch (const std::exception&) {
    // A parse error becomes an empty result, so callers have one kind of failure to handle.
    KLog::Error("解析波次数据 wave_{0}.json 出错，请确认数据", waveId);
    return std::nullopt;
  }
}

void WaveManager::InitWave(float levelDifficulty, const config::WaveConfigData& config) {
  Reset();
  m_levelDifficulty = levelDifficulty;
  m_waveEndWaitTime = config.WaveEndWaitTime;
  const Delegate<void(int32_t)> onWaveEnd(this, &WaveManager::OnWaveEnd);
  for (const config::CfgWave& wave : config.WaveData) {
    // The list's size before the push serves as the index, so waves are numbered from 0; this
    // needs the Reset above.
    m_waveList.push_back(MakeOwned<WaveObject>(TotalWave(), levelDifficulty, wave, onWaveEnd));
  }
}

void WaveManager::StartSpawn() {
  if (m_waveList.empty()) return;
  m_currentWave = m_waveList.front().get();
  m_currentWave->Start();
  // SceneComingWave counts from 0 and SceneStartWave from 1. The first wave sends 0 and 1, the
  // second 1 and 2.
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneComingWave, 0);
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneStartWave, 1);
}

void WaveManager::Update() {
  if (m_currentWave) m_currentWave->Update();
}

void WaveManager::OnWaveEnd(int32_t waveIndex) {
  // A task of no length would fire every frame, for ever.
  constexpr float kShortestPause = 0.001f;
  // Sent after the last wave too: with three waves, its value is then 3.
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneComingWave, waveIndex + 1);
  m_waveTask =
      TimeTaskManager::Instance().AddTask({this, &WaveManager::NextWave}, std::max(m_waveEndWaitTime, kShortestPause));
}

void WaveManager::NextWave() {
  // After the last wave the index equals the total, which makes HasWave false.
  if (++m_waveIndex >= TotalWave()) return EndSpawn();
  GameEventController::Instance().OnEvent(EGameEventEnum::SceneStartWave, m_waveIndex + 1);
  m_currentWave = m_waveList[m_waveIndex].get();
  m_currentWave->Start();
}

void WaveManager::EndSpawn() {
  if (m_currentWave) m_currentWave->Stop();
  // Without this, a pause still running would start the next wave after the end.
  TimeTaskManager::Instance().RemoveTask(m_waveTask);
}

void WaveManager::Reset() {
  m_waveList.clear();
  m_currentWave = nullptr;
  m_waveIndex = 0;
  // A pending NextWave would otherwise act on the list of a later InitWave.
  TimeTaskManager::Instance().RemoveTask(m_waveTask);
}

}  // namespace emberwick::battle
