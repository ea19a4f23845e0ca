// The record that a monster is spawned from.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/maths.h"

namespace emberwick::config {
struct CfgMonsterBase;
}  // namespace emberwick::config

namespace emberwick::battle {

// The values of a monster row's MonsterType.
namespace monster_type {
inline constexpr int32_t kElite = 2;
inline constexpr int32_t kBoss = 3;
inline constexpr int32_t kThief = 4;
inline constexpr int32_t kChest = 5;
}  // namespace monster_type

struct SceneMonsterData {
  // A level 1 monster with a random id and the row's values; hit points, attack and defence times `difficulty`.
  static SceneMonsterData FromRow(const config::CfgMonsterBase& row, float difficulty, const Vec3& position);

  int64_t Id = 0;
  int64_t HP = 0;
  float MoveSpeed = 0;
  int32_t Attack = 0;
  int32_t Defence = 0;
  int32_t AttackSpeed = 0;
  // These five are basis points.
  int32_t Cirt = 0;
  int32_t CritMiss = 0;
  int32_t CritDamage = 0;
  int32_t Hit = 0;
  int32_t HitMiss = 0;
  int32_t ConfigId = 0;
  int32_t Level = 0;
  int32_t MonsterType = 0;
  // The tree's address; empty for no AI.
  std::string BehaviorTree;
  Vec3 Position{0};
};

// Every spawner fills the same plain record.
using ISceneMonsterData = SceneMonsterData;

}  // namespace emberwick::battle
