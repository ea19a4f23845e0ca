/*
 * Keeps battle line-ups by group id, each with fixed slots, and tracks which one is in use. Asking
 * for an unknown group creates it empty.
 */
#include "features/heroes/battle_hero_group.h"

#include <algorithm>

#include "protocol/live/heroes.h"

namespace emberwick::heroes {

bool BattleHeroGroup::AddHero(int32_t index, int64_t heroId) {
  if (!IsSlot(index)) return false;
  m_heroList[static_cast<size_t>(index)] = heroId;
  return true;
}

bool BattleHeroGroup::AddHero(int64_t heroId) {
  const auto empty = std::ranges::find_if(m_heroList, [](int64_t id) { return id <= 0; });
  // With no empty slot the search ends at index 10, which the other AddHero refuses, giving false.
  return AddHero(static_cast<int32_t>(empty - m_heroList.begin()), heroId);
}

std::vector<int64_t> BattleHeroGroup::GetBattleHero() const {
  std::vector<int64_t> ids;
  std::ranges::copy_if(m_heroList, std::back_inserter(ids), [](int64_t id) { return id > 0; });
  return ids;
}

BattleHeroGroup& BattleHeroGroupMgr::SetUseGroup(int32_t groupId) {
  m_useGroupId = groupId;
  return UseGroup();
}

void BattleHeroGroupMgr::LoadGroupData(const live::S2C_HeroGroupData& message) {
  // A group's id is its place in the list, whatever its own Id field says.
  for (int groupId = 0; groupId < message.grouplist_size(); ++groupId) {
    BattleHeroGroup& group = GetGroup(groupId);
    const auto& heroIds = message.grouplist(groupId).heroids();
    // Slot order is kept, empty slots included; ids past slot 9 are refused by AddHero.
    for (int slot = 0; slot < heroIds.size(); ++slot) group.AddHero(slot, heroIds[slot]);
  }
  SetUseGroup(message.usegroupid());
}

}  // namespace emberwick::heroes
