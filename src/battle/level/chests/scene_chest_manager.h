// Owns the chests of a scene and their generators.
#pragma once

#include <vector>

#include "battle/level/chests/chest_type.h"
#include "battle/level/generators/scene_chest_box_generator.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneChestBox;
class SceneObjectBase;
struct SceneMonsterData;

// Its lists and searches include dead chests. A range is measured from the chest's rim.
class SceneChestManager : public framework::Singleton<SceneChestManager> {
 public:
  SceneChestManager();

  // Type 0 places `cfgId`, type 1 one of `ids`.
  void AddGenerator(int64_t uniqueId, int32_t type, int32_t cfgId, const std::vector<int32_t>& ids,
                    float generateInternalTime, const Vec3& position, float levelAttributeMultiplier);
  // The chest opens through the battle manager.
  SceneChestBox* CreateChestBox(int64_t id, int32_t type, const SceneMonsterData& data);
  // With the row's strength times `multiplier`.
  SceneChestBox* CreateChestBox(const config::CfgChest& row, const Vec3& pos, float multiplier);
  // For scene triggers; null for an unknown row.
  SceneChestBox* CreateChestBox(int32_t cfgId, const Vec3& pos);
  void DelChest(int64_t uid);
  void DestroyObject();

  std::vector<SceneChestBox*> GetChest() const;
  SceneChestBox* GetChest(int64_t id) const;
  std::vector<SceneChestBox*> GetChest(const SceneObjectBase* caster, float attakRange) const;
  SceneChestBox* GetNearChest(EChestType chestType, const Vec3& centerPos, float scanRange) const;
  SceneChestBox* GetNearChest(EChestType chestType, const Vec3& centerPos) const {
    return GetNearChest(chestType, centerPos, m_checkRadius);
  }

 private:
  void OnSceneHeroTowerCreate();

  OrderedMap<int64_t, Owned<SceneChestBoxGenerator>> m_chestBoxGeneratorDic;
  OrderedMap<int64_t, Handle<SceneChestBox>> m_chestBoxDic;
  Handle<engine::Node> m_chestRoot;
  float m_checkRadius = 2;
};

}  // namespace emberwick::battle
