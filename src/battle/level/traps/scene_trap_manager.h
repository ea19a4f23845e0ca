// Creates the traps of the current scene, announces their casts, and removes the broken ones.
#pragma once

#include "battle/level/props/placed_units.h"
#include "battle/level/scene_config_data.h"
#include "battle/level/traps/scene_trap.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneTrapManager : public framework::Singleton<SceneTrapManager, PlacedUnits<SceneTrap>> {
 public:
  SceneTrapManager() : Singleton("SceneTrapRoot") {}

  // Null, after an error line, for an unknown row.
  SceneTrap* Add(int64_t sceneId, const SceneTrapPointData& cfg);
  SceneTrap* Add(int32_t cfgId, const Vec3& pos, const Vec3& eulerDir);

 private:
  SceneTrap* Create(int64_t id, int32_t cfgId, const Vec3& pos, const Quat& rotation);
  void OnTrapDead(SceneFighterObject* trap) { Remove(trap->Info()->UniqueId); }
  void OnTrapPreSpell(SceneFighterObject* trap);
};

}  // namespace emberwick::battle
