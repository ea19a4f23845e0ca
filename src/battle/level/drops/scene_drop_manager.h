// Rolls the drop groups.
#pragma once

#include "battle/level/drops/scene_drop_item_data.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneFighterObject;

class SceneDropManager : public framework::Singleton<SceneDropManager> {
 public:
  // One roll of the group; nothing for an unknown id.
  DropList GetDropItems(int32_t id) const;
  // Rolls the group and scatters the result around a point.
  void DropGroup(int32_t id, const Vec3& centre) const;
  // Drops a monster's loot where it fell.
  void OnFighterDead(SceneFighterObject* fighter) const;
};

}  // namespace emberwick::battle
