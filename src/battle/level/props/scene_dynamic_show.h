// Props that are put into a scene while it runs, such as the grave of a hero.
#pragma once

#include "battle/level/props/placed_units.h"
#include "config/generated/scene_objects.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneDynamicShow final : public SceneObjectBase {
 public:
  void SetItem(int64_t id, const config::CfgDynamic& def);

 private:
  void OnAwake() override { CreateInfo<PlayerInfo>(); }
  void OnStart() override;
  void OnDispose() override {}

  const config::CfgDynamic* m_def = nullptr;
};

class SceneDynamicShowManager : public framework::Singleton<SceneDynamicShowManager, PlacedUnits<SceneDynamicShow>> {
 public:
  SceneDynamicShowManager() : Singleton("SceneDynamicShowRoot") {}

  // `dir` is in degrees. Null for an unknown row.
  SceneDynamicShow* Add(int32_t dynamicCfgId, const Vec3& pos, const Vec3& dir);
  SceneDynamicShow* Add(int64_t sceneId, int32_t dynamicCfgId, const Vec3& pos, const Vec3& dir);
};

}  // namespace emberwick::battle
