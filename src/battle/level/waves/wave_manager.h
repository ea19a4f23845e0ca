// Runs a battle's waves one after another, with a pause between them.
#pragma once

#include <optional>
#include <vector>

#include "battle/level/waves/wave_object.h"
#include "framework/core/time/time_task.h"

namespace emberwick::battle {

class WaveManager : public Object {
 public:
  // Reads "wave_N". A missing or malformed file is logged.
  static std::optional<config::WaveConfigData> Load(int32_t waveId);

  void InitWave(float levelDifficulty, const config::WaveConfigData& config);
  void StartSpawn();
  void Update();
  void EndSpawn();
  // Forgets the waves; what they spawned stays in the scene.
  void Reset();

  // Null before the first wave.
  WaveObject* CurrentWave() const { return m_currentWave; }
  int32_t WaveIndex() const { return m_waveIndex; }
  int32_t TotalWave() const { return static_cast<int32_t>(m_waveList.size()); }
  bool HasWave() const { return m_waveIndex < TotalWave(); }
  float WaveEndWaitTime() const { return m_waveEndWaitTime; }
  float LevelDifficulty() const { return m_levelDifficulty; }

 private:
  void OnWaveEnd(int32_t waveIndex);
  void NextWave();

  std::vector<Owned<WaveObject>> m_waveList;
  WaveObject* m_currentWave = nullptr;
  int32_t m_waveIndex = 0;
  float m_waveEndWaitTime = 0;
  float m_levelDifficulty = 1;
  Handle<framework::TimeTask> m_waveTask;
};

}  // namespace emberwick::battle
