/*
 * Runs a group of generators together for a limited time. The constructor picks a class for each
 * config entry, Start and Stop reach all of them, and Update drives them until Duration has
 * passed, then reports the wave's index to the manager.
 */
#include "battle/level/waves/wave_object.h"

#include "engine/base/clock.h"

namespace emberwick::battle {

WaveObject::WaveObject(int32_t waveIndex, float levelDifficulty, config::CfgWave config,
                       Delegate<void(int32_t)> onWaveEnd)
    : m_waveIndex(waveIndex),
      m_levelDifficulty(levelDifficulty),
      m_waveCfg(std::move(config)),
      m_onWaveEnd(std::move(onWaveEnd)) {
  for (const config::CfgWaveGenerator& generator : m_waveCfg.Generators) {
    if (generator.GeneratorType == config::CfgWaveGenerator::kRandomType) {
      m_waveGeneratorList.push_back(MakeOwned<RandomWaveGenerator>(Coefficient(), generator));
    } else {
      m_waveGeneratorList.push_back(MakeOwned<WaveGenerator>(Coefficient(), generator));
    }
  }
}

void WaveObject::Start() {
  m_isStart = true;
  m_startTime = Clock::Main().GameTime();
  for (const auto& generator : m_waveGeneratorList) generator->Start();
}

void WaveObject::Update() {
  if (!m_isStart) return;
  if (Clock::Main().GameTime() - m_startTime > Duration()) {
    // Stopping first clears m_isStart, so the end is reported once for each start, though the
    // manager keeps updating this wave during the pause.
    Stop();
    return m_onWaveEnd(m_waveIndex);
  }
  for (const auto& generator : m_waveGeneratorList) generator->Update();
}

void WaveObject::Stop() {
  m_isStart = false;
  for (const auto& generator : m_waveGeneratorList) generator->Stop();
}

}  // namespace emberwick::battle
