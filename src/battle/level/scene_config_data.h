// The scene description file "scene_N": what is placed in a scene when it is entered. Field names are the JSON keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace emberwick::battle {

// The file counts lengths and angles in hundredths.
inline Vec3 FromHundredths(int32_t x, int32_t y, int32_t z) { return Vec3(x, y, z) * 0.01f; }

// The file's y is the scene's z; the height comes from the navigation mesh.
struct ScenePointData {
  Vec3 Position() const { return FromHundredths(x, 0, y); }

  // A config id; for a trigger, the id by which other triggers address it.
  int32_t id = 0;
  int32_t x = 0, y = 0;
};

struct SceneTurnedPointData : ScenePointData {
  Quat Rotation() const { return FromEuler(FromHundredths(rx, ry, rz)); }

  int32_t rx = 0, ry = 0, rz = 0;
};

struct SceneNPCPointData : SceneTurnedPointData {};

struct SceneMonsterPointData : ScenePointData {
  // Scene units.
  float radius = 0;
  // Milliseconds between spawns; 0 or less means the monster row's revive time.
  int32_t intervalTime = 0;
  int32_t num = 0;
};

struct SceneChestPointData : ScenePointData {
  // 0: the chest `id`; 1: one of `ids` at random.
  int32_t type = 0;
  // Seconds until it comes back; 0 or less means the chest row's revive time.
  int32_t iTime = 0;
  std::vector<int32_t> ids;
};

struct SceneObstaclePointData : SceneTurnedPointData {
  Vec3 BlockerSize() const { return FromHundredths(CoX, CoY, CoZ); }
  Vec3 BlockerCenter() const { return FromHundredths(CoCenterX, CoCenterY, CoCenterZ); }

  int32_t CoX = 0, CoY = 0, CoZ = 0;
  int32_t CoCenterX = 0, CoCenterY = 0, CoCenterZ = 0;
  // The blocker cuts the navigation mesh from the start.
  bool InitObstacle = false;
};

struct SceneTrapPointData : SceneTurnedPointData {};

enum class TriggerExecuteType : int32_t {
  Monster,
  GenerateChestBox,
  GenerateTrap,
  GenerateGather,
  DeleteChestBox,
  GenerateObstacle,
  ActiveTrigger,
  DeactiveTrigger,
  ShowText,
  SceneGuideStep,
  SectionStep,
};

enum class TriggerGenerateType : int32_t { AllList, RandomList };

enum class TriggerCheckType : int32_t {
  KillMonsterCountByType,
  KillMonsterCountById,
  OpenChestCount,
  GatherObjCount,
  TouchTrapCountById,
  TouchTrapCountByType,
};

// In scene units and degrees, unlike the points.
struct TriggerSceneUnitParams {
  int32_t Id = 0;
  Vec3 Position{0};
  Vec3 Rotation{0};
  float Radius = 0;
  int32_t Count = 0;
};

// One action of a trigger.
struct TriggerConfig {
  // Without it the action is skipped.
  bool IsToggle = false;
  TriggerExecuteType ExecuteType = TriggerExecuteType::Monster;
  float DelayTime = 0;
  int32_t GenerateId = 0;
  TriggerGenerateType GenerateType = TriggerGenerateType::AllList;
  int32_t RandomCount = 0;
  std::string ShowTextContent;
  float ShowTextTime = 0;
  std::vector<TriggerSceneUnitParams> SceneObjectParams;
};

struct TriggerCondition {
  TriggerCheckType CheckType = TriggerCheckType::KillMonsterCountByType;
  int32_t Type = 0;
  int32_t Count = 0;
};

struct SceneTriggerPointData : SceneTurnedPointData {
  Vec3 ColliderCenter() const { return FromHundredths(cx, cy, cz); }
  Vec3 BoxSize() const { return FromHundredths(sx, sy, sz); }
  float SphereRadius() const { return static_cast<float>(radius) * 0.01f; }

  // 0 box, 1 sphere.
  int32_t type = 0;
  int32_t cx = 0, cy = 0, cz = 0;
  int32_t sx = 0, sy = 0, sz = 0;
  int32_t radius = 0;
  bool IsInitActive = false;
  std::vector<TriggerConfig> TriggerConfigs;
  // The first decides when the actions run; each registers the trigger for its kind of event.
  std::vector<TriggerCondition> TriggerConditions;
};

struct SceneConfigData {
  // Missing keys keep their defaults and unknown ones are ignored. Throws for text that is not such a file.
  static SceneConfigData Parse(std::string_view json);
  // Nothing, after an error line, for a file that is missing or does not parse.
  static std::optional<SceneConfigData> Load(int32_t fileNumber);

  std::vector<SceneNPCPointData> NPCs;
  std::vector<SceneMonsterPointData> Monsters;
  std::vector<SceneChestPointData> Chests;
  std::vector<SceneObstaclePointData> Obstacles;
  std::vector<SceneTrapPointData> Traps;
  std::vector<SceneTriggerPointData> Triggers;
};

}  // namespace emberwick::battle
