// Rolls the drop groups.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/level/drops/drop_roll.h"
#include "battle/level/drops/scene_drop_item_data.h"
#include "battle/level/drops/weighted_roll.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneFighterObject;

using DropRandGroup = RandGroup<config::CfgDropGroup, SceneDropItemData>;

class SceneDropManager : public framework::Singleton<SceneDropManager> {
 public:
  // Nothing for an unknown id.
  std::optional<DropRandGroup> GetSceneDropGroup(int32_t id) const;
  // One roll of the group; nothing for an unknown id.
  DropList GetDropItems(int32_t id) const;
  // How many drops a roll of the group leaves on average, as the weights of its counts give them; 0 for an unknown id.
  float ExpectedDrops(int32_t id) const;
  // Loads the models of whatever the group can drop, once for each group, so that a blow on a crowd does not decode
  // them in the frame in which its drops take their models: a drop still takes its model in the frame it did. The
  // group's roll is made ready with them.
  void LoadModelsAhead(int32_t id);
  // Rolls the group and scatters the result around a point.
  void DropGroup(int32_t id, const Vec3& centre) const;
  // Drops a monster's loot where it fell.
  void OnFighterDead(SceneFighterObject* fighter) const;

 private:
  // The group's roll, made ready at its first use; null for an unknown id. The tables stay as they are while the game
  // runs, and the rolls go with this manager.
  const DropRoll* RollOf(int32_t id) const;

  // What a fall is rolled into: a blow on a crowd rolls hundreds in a row, and they all keep the same room.
  mutable DropList m_rolled;
  std::vector<int32_t> m_modelsLoaded;
  // A level has a few groups, which a short list finds faster than a table.
  mutable std::vector<std::pair<int32_t, std::unique_ptr<const DropRoll>>> m_rolls;
};

}  // namespace emberwick::battle
