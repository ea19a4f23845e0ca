/*
 * Makes obstacles either from a scene point, which brings its own id and blocker, or from a bare
 * config id, which gets a random unique id. Both ways meet in Create, which looks up the row,
 * picks the class, fills the unit and then places it.
 */
#include "battle/level/obstacles/scene_obstacle_manager.h"

#include "battle/level/props/row_values.h"
#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {

using framework::GameUnitCreater;

SceneObstacle* SceneObstacleManager::Add(int64_t sceneId, const SceneObstaclePointData& cfg) {
  SceneObstacle* obstacle = Create(sceneId, cfg.id, cfg.Position(), cfg.Rotation());
  // Create has already set the blocker if the row gives a size of three numbers, so the point's
  // box must not overwrite it.
  if (obstacle && !VectorOf(obstacle->Config().ObstacleSize)) {
    obstacle->SetBlocker(cfg.InitObstacle, cfg.BlockerSize(), cfg.BlockerCenter());
  }
  return obstacle;
}

SceneObstacle* SceneObstacleManager::Add(int32_t cfgId, const Vec3& pos, const Vec3& eulerDir) {
  return Create(framework::RandomHelper::RandInt64(), cfgId, pos, FromEuler(eulerDir));
}

SceneObstacle* SceneObstacleManager::Create(int64_t id, int32_t cfgId, const Vec3& pos, const Quat& rotation) {
  const config::CfgObstacle* def = config::ConfigureManager::CfgTable().TbObstacle().GetOrDefault(cfgId);
  if (!def) {
    framework::KLog::Error("找不到配置TbObstacle Id{0}", cfgId);
    return nullptr;
  }
  // Any type other than Bridge, even one the enum does not name, gives the plain obstacle.
  const bool isBridge = static_cast<ESceneObstacleType>(def->Type) == ESceneObstacleType::Bridge;
  SceneObstacle* obstacle = isBridge ? GameUnitCreater::CreateGameUnit<SceneObstacleBridge>()
                                     : GameUnitCreater::CreateGameUnit<SceneObstacle>();
  // The id is set before Place lists the unit, so a listed unit can be found by it.
  obstacle->SetItem(id, *def);
  Place(*obstacle, pos, rotation);
  if (const std::optional<Vec3> size = VectorOf(def->ObstacleSize)) {
    obstacle->SetBlocker(def->InitObstacle > 0, *size, VectorOf(def->ObstacleCenter).value_or(kZero));
  }
  return obstacle;
}

}  // namespace emberwick::battle
