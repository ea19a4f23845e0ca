/*
 * Turns a group id into the monsters of one roll, by finding the table row and wrapping it in the
 * RandGroup template; an unknown id ends as an empty list.
 */
#include "battle/level/generators/scene_monster_random_manager.h"

#include "config/configure_manager.h"

namespace emberwick::battle {

std::optional<MonsterDropRandGroup> SceneMonsterRandomManager::GetSceneDropGroup(int32_t id) const {
  const auto* row = config::ConfigureManager::CfgTable().TbMonsterRandomGroup().GetOrDefault(id);
  return row ? std::optional(MonsterDropRandGroup(*row)) : std::nullopt;
}

std::vector<MonsterRandomData> SceneMonsterRandomManager::GetDropItems(int32_t id) const {
  const auto group = GetSceneDropGroup(id);
  return group ? group->GetDropItemList() : std::vector<MonsterRandomData>();
}

}  // namespace emberwick::battle
