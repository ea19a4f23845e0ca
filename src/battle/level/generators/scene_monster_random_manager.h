// Rolls the groups of monsters that chests and gather points release.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/singleton.h"

namespace emberwick::battle {

struct MonsterRandomData {
  // A key of TbMonsterBase.
  int32_t Id;
  int32_t Count;
};

class SceneMonsterRandomManager : public framework::Singleton<SceneMonsterRandomManager> {
 public:
  // One roll of the group; nothing for an unknown id.
  std::vector<MonsterRandomData> GetDropItems(int32_t id) const;
};

}  // namespace emberwick::battle
