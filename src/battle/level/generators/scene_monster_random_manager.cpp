#include "battle/level/generators/scene_monster_random_manager.h"

#include "battle/level/drops/weighted_roll.h"
#include "config/configure_manager.h"
#include "config/generated/monsters.h"

namespace emberwick::battle {

std::vector<MonsterRandomData> SceneMonsterRandomManager::GetDropItems(int32_t id) const {
  std::vector<MonsterRandomData> monsters;
  RollGroup(config::ConfigureManager::CfgTable().TbMonsterRandomGroup().GetOrDefault(id), [&](const auto& entry) {
    monsters.push_back({entry.ItemId, entry.DropNum});
    return true;
  });
  return monsters;
}

}  // namespace emberwick::battle
