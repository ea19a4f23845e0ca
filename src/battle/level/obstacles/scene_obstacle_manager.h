// Creates and holds the obstacles of the current scene. Opened ones stay listed.
#pragma once

#include "battle/level/obstacles/scene_obstacle.h"
#include "battle/level/props/placed_units.h"
#include "battle/level/scene_config_data.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneObstacleManager : public framework::Singleton<SceneObstacleManager, PlacedUnits<SceneObstacle>> {
 public:
  SceneObstacleManager() : Singleton("SceneObstacleRoot") {}

  // Null, after an error line, for an unknown row. The point's blocker serves where the row has none.
  SceneObstacle* Add(int64_t sceneId, const SceneObstaclePointData& cfg);
  SceneObstacle* Add(int32_t cfgId, const Vec3& pos, const Vec3& eulerDir);

 private:
  SceneObstacle* Create(int64_t id, int32_t cfgId, const Vec3& pos, const Quat& rotation);
};

}  // namespace emberwick::battle
