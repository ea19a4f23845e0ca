/*
 * Fills and reads a line-up's fixed slots, where an id that is not above 0 counts as empty, and
 * gives each group its index as GroupId.
 */
#include "simserver/heroes/battle_hero_group.h"

#include <algorithm>
#include <iterator>

namespace emberwick::simserver {
namespace {

bool IsFilled(int64_t slot) { return slot > 0; }

}  // namespace

bool SBattleHeroGroup::AddHero(int64_t heroId) {
  // The search starts at the front, so a gap is filled before the tail: 7, 0, 9 becomes 7, heroId,
  // 9.
  const auto empty = std::ranges::find_if_not(m_heroList, IsFilled);
  if (empty == m_heroList.end()) return false;
  *empty = heroId;
  return true;
}

std::vector<int64_t> SBattleHeroGroup::GetBattleHeroList() const {
  std::vector<int64_t> heroIds;
  std::ranges::copy_if(m_heroList, std::back_inserter(heroIds), IsFilled);
  return heroIds;
}

SBattleHeroGroupMgr::SBattleHeroGroupMgr() {
  for (int32_t id = 0; id < GroupNum; ++id) GetGroup(id).GroupId = id;
}

void SBattleHeroGroupMgr::SetUseGroup(int32_t groupId) {
  if (IsGroup(groupId)) m_useGroupId = groupId;
}

}  // namespace emberwick::simserver
