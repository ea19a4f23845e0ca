// The plain records that tell who a unit is.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::battle {

struct CombatCharInfoBase {
  virtual ~CombatCharInfoBase() = default;

  virtual int64_t GetDamage() const { return BaseAttack; }
  virtual int64_t GetDefence() const { return BaseDefence; }
  virtual float GetMoveSpeed() const { return MoveSpeed; }

  int64_t UniqueId = 0;
  int32_t ConfigId = 0;
  int32_t Level = 0;
  std::string Name;
  int64_t HP = 0;
  int64_t HPMax = 0;
  int32_t BaseAttack = 0;
  int32_t BaseDefence = 0;
  float MoveSpeed = 0.f;
  float AttackSpeed = 0.f;
  // The address of the model.
  std::string AssetName;
};

// Of team units, drops, dynamic shows, obstacles, traps and triggers.
struct PlayerInfo : CombatCharInfoBase {};

struct MonsterInfo : CombatCharInfoBase {
  int32_t MonsterType = 0;
};

// Of hero units and hero towers.
struct HeroUnitInfo : CombatCharInfoBase {
  int32_t Energy = 0;
  int32_t EnergyMax = 0;
  int32_t StarLevel = 0;
  int32_t TargetMonsterType = 0;
};

struct ChestBoxInfo : CombatCharInfoBase {};

struct NPCInfo : CombatCharInfoBase {};

}  // namespace emberwick::battle
