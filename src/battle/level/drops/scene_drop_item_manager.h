// Scatters rolled drops over the ground. They lie there until they are collected or the scene goes.
#pragma once

#include "battle/level/drops/scene_drop_item_data.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneDropItem;

class SceneDropItemManager : public framework::Singleton<SceneDropItemManager> {
 public:
  // Offsets on the ground that take the four quadrants in turn; the more, the wider they spread.
  static std::vector<Vec2> GetRandomPos(size_t count);
  static DropList CreateSceneDropItemDataList(const game::PropList& rewards);

  // Each drop takes its record over.
  void DropItem(const Vec3& centre, DropList records);
  SceneDropItem* CreateDropItem(const Vec3& pos);
};

}  // namespace emberwick::battle
