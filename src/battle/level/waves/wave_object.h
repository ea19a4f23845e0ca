// One wave: generators that run together for a fixed time.
#pragma once

#include <vector>

#include "battle/level/waves/wave_generator.h"
#include "engine/base/delegate.h"

namespace emberwick::battle {

class WaveObject : public Object {
 public:
  // `onWaveEnd` gets the wave's index when its time is up.
  WaveObject(int32_t waveIndex, float levelDifficulty, config::CfgWave config, Delegate<void(int32_t)> onWaveEnd);

  void Start();
  void Update();
  void Stop();

  bool IsStart() const { return m_isStart; }
  int32_t WaveID() const { return m_waveIndex; }
  float Duration() const { return m_waveCfg.Duration; }
  const std::string& WaveEffect() const { return m_waveCfg.WaveEffect; }
  float Coefficient() const { return m_waveCfg.Coefficient * m_levelDifficulty; }

 private:
  int32_t m_waveIndex;
  float m_levelDifficulty;
  config::CfgWave m_waveCfg;
  Delegate<void(int32_t)> m_onWaveEnd;
  std::vector<Owned<WaveGenerator>> m_waveGeneratorList;
  bool m_isStart = false;
  double m_startTime = 0;
};

}  // namespace emberwick::battle
