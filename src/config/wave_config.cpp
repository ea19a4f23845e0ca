/*
 * Turns the JSON text of a wave file into nested structs. Parse builds the JSON tree and converts
 * it through the functions that the macros generate for each struct.
 */
#include "config/wave_config.h"

#include <nlohmann/json.hpp>

namespace emberwick::config {

// The member names are the JSON keys, so renaming a member changes the file format. A member added
// to a struct must be listed here too, or it is never read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CfgWaveMonsterWeight, MonsterID, Weight)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CfgWaveChestWeight, ChestID, Weight)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CfgWaveGenerator, MonsterWeight, ChestWeight, GeneratorType,
                                                BehaviorTree, TotalWeight, TotalUnitNum, StartDelayTime, IntervalTime,
                                                SpawnDistance, SPosX, SPosY, TPosX, TPosY, IsCanAttack,
                                                IsDestroySceneUnit, OnceSpawn)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CfgWave, Generators, Duration, Coefficient, WaveEffect)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WaveConfigData, WaveConfigId, WaveEndWaitTime, WaveData)

WaveConfigData WaveConfigData::Parse(std::string_view json) {
  // Malformed text throws in parse, a value of the wrong type in get. A wave with only
  // "Duration":30 keeps a Coefficient of 1.5.
  return nlohmann::json::parse(json).get<WaveConfigData>();
}

}  // namespace emberwick::config
