// Keeps a chest standing at a chest point of the scene.
#pragma once

#include <vector>

#include "battle/level/generators/refill.h"
#include "config/generated/scene_objects.h"
#include "engine/base/maths.h"

namespace emberwick::battle {

class SceneFighterObject;

class SceneChestBoxGenerator : public Object {
 public:
  // Places its first chests at once. Each chest is drawn from `configIds`.
  void Init(std::vector<int32_t> configIds, float internalTime, int32_t num, const Vec3& position,
            float levelAttributeMultiplier);
  void Dispose();
  const Vec3& Position() const { return m_position; }

 private:
  void RandomId();
  void GenerateChest();
  void OnChestDead(SceneFighterObject* chest);

  std::vector<int32_t> m_chestCfgIdList;
  // Of the next chest.
  const config::CfgChest* m_chestCfg = nullptr;
  Vec3 m_position{0.f};
  float m_levelAttributeMultiplier = 1;
  Refill m_refill;
};

}  // namespace emberwick::battle
