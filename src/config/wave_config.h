// The wave file "wave_N": which monsters a battle sends, when and from where.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::config {

struct CfgWaveMonsterWeight {
  int32_t MonsterID = 1000;
  int32_t Weight = 50;
};

struct CfgWaveChestWeight {
  int32_t ChestID = 1000;
  int32_t Weight = 50;
};

// Its flags are 1 for yes; positions are scene x and z.
struct CfgWaveGenerator {
  // Keeps TotalUnitNum monsters alive on a circle around the team. Any other type spawns at a point, by interval.
  static constexpr int32_t kRandomType = 1;

  std::vector<CfgWaveMonsterWeight> MonsterWeight;
  std::vector<CfgWaveChestWeight> ChestWeight;
  int32_t GeneratorType = 0;
  // Empty: each monster's own.
  std::string BehaviorTree;
  // What the weights leave of it is the chance of nothing.
  int32_t TotalWeight = 0;
  int32_t TotalUnitNum = 0;
  float StartDelayTime = 0;
  float IntervalTime = 0;
  float SpawnDistance = 5;
  float SPosX = 0;
  float SPosY = 0;
  // Where the monsters of a fixed generator walk to.
  float TPosX = 0;
  float TPosY = 0;
  int32_t IsCanAttack = 1;
  // What was spawned at the point goes when the wave ends.
  int32_t IsDestroySceneUnit = 0;
  int32_t OnceSpawn = 0;
};

struct CfgWave {
  std::vector<CfgWaveGenerator> Generators;
  float Duration = 60;
  // Multiplies the monsters' strength.
  float Coefficient = 1.5f;
  // Played on the battle screen when the wave is announced.
  std::string WaveEffect;
};

struct WaveConfigData {
  // Missing keys keep their defaults. Throws for text that is not such a file.
  static WaveConfigData Parse(std::string_view json);

  int32_t WaveConfigId = 0;
  // Seconds between two waves.
  float WaveEndWaitTime = 0;
  std::vector<CfgWave> WaveData;
};

}  // namespace emberwick::config
