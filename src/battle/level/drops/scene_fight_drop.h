// The kills of a battle that carry the scene's loot, drawn before it starts.
#pragma once

#include <cstdint>
#include <set>

#include "engine/base/maths.h"

namespace emberwick::battle {

class SceneFightDrop {
 public:
  void Init(int32_t sceneId);
  // `killCount` numbers the kill, from 1.
  void KillMonster(const Vec3& nowKillMonsterPos, int32_t killCount) const;
  // Whether that kill carries loot, which falls where the monster fell: most carry none, and are not asked where.
  bool CarriesLoot(int32_t killCount) const { return m_killCountHashSet.contains(killCount); }

 private:
  int32_t m_dropGroupId = 0;
  std::set<int32_t> m_killCountHashSet;
};

}  // namespace emberwick::battle
