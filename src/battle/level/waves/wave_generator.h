// The two ways in which a wave brings monsters into the scene.
#pragma once

#include <optional>
#include <vector>

#include "config/wave_config.h"
#include "engine/base/maths.h"
#include "engine/base/object.h"

namespace emberwick::battle {

class SceneFighterObject;
class SceneMonster;

// Spawns monsters and chests at a point, by interval, and sends the monsters towards another point.
class WaveGenerator : public Object {
 public:
  WaveGenerator(float coefficient, config::CfgWaveGenerator config)
      : m_config(std::move(config)), m_coefficient(coefficient) {}

  void Start();
  virtual void Update();
  void Stop();

 protected:
  virtual void OnStart();

  bool IsPastDelay() const;
  // 0 when the draw falls on nothing.
  int32_t DrawMonster() const;
  SceneMonster* CreateMonster(int32_t monsterId, const Vec3& position) const;

  const config::CfgWaveGenerator m_config;
  int32_t m_spawnCount = 0;

 private:
  Vec3 SpawnPos() const { return {m_config.SPosX, 0, m_config.SPosY}; }
  void SpawnMonster();
  void SpawnChest();

  float m_coefficient;
  bool m_isStart = false;
  double m_startTime = 0;
  std::optional<double> m_lastSpawnTime;
  // The unique ids of what it spawned at its point and is still alive.
  std::vector<int64_t> m_monsters;
  std::vector<int64_t> m_chests;
};

// Keeps a number of monsters of one kind alive, bringing one a frame onto a circle around the team.
class RandomWaveGenerator final : public WaveGenerator {
 public:
  using WaveGenerator::WaveGenerator;

  void Update() override;

 private:
  void OnStart() override;
  Vec3 FindSpawnPoint(const Vec3& centre) const;

  int32_t m_monsterId = 0;
};

}  // namespace emberwick::battle
