// Rolls the groups of monsters that chests and gather points release.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/level/drops/weighted_roll.h"
#include "config/generated/monsters.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

struct MonsterRandomData {
  static std::optional<MonsterRandomData> FromPick(int32_t id, int32_t count) { return MonsterRandomData{id, count}; }

  // A key of TbMonsterBase.
  int32_t Id;
  int32_t Count;
};

using MonsterDropRandGroup = RandGroup<config::CfgMonsterRandomGroup, MonsterRandomData>;

class SceneMonsterRandomManager : public framework::Singleton<SceneMonsterRandomManager> {
 public:
  // Nothing for an unknown id.
  std::optional<MonsterDropRandGroup> GetSceneDropGroup(int32_t id) const;
  // One roll of the group; nothing for an unknown id.
  std::vector<MonsterRandomData> GetDropItems(int32_t id) const;
};

}  // namespace emberwick::battle
