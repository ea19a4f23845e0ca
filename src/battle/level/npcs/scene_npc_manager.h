// Creates, finds and removes the NPCs of the current scene.
#pragma once

#include "battle/level/npcs/scene_gather_npc.h"
#include "battle/level/props/placed_units.h"
#include "battle/level/scene_config_data.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

// Its list runs from the highest type to the lowest.
class SceneNpcManager : public framework::Singleton<SceneNpcManager, PlacedUnits<SceneNPC>> {
 public:
  SceneNpcManager();

  // Null, after an error line, for an unknown row.
  SceneNPC* Create(int64_t uid, const SceneNPCPointData& data);
  SceneNPC* Create(int32_t npcId, const Vec3& position, const Vec3& eulerDir);
  void Del(int64_t uniqueId) { Remove(uniqueId); }

  // The nearest of that type whose rim is within the range, dead or alive.
  SceneNPC* GetNearNpcDistance(ENPCType npcType, const Vec3& pos, float range) const;
  // The same among those that are alive and may be hit.
  SceneNPC* GetNearAttackNpcDistance(ENPCType npcType, const Vec3& pos, float range) const;
  SceneNPC* GetNearGatherDistance(const Vec3& pos) const {
    return GetNearNpcDistance(ENPCType::Gather, pos, m_checkRadius);
  }

 private:
  SceneNPC* Add(int64_t uid, int32_t npcId, const Vec3& position, const Quat& rotation);

  float m_checkRadius = 2;
};

}  // namespace emberwick::battle
