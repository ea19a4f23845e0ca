/*
 * Copies the heroes and all five line-ups from the role's SHeroManager into protocol messages,
 * without changing either.
 */
#include "simserver/heroes/hero_messages.h"

#include "simserver/heroes/hero_manager.h"
#include "simserver/player/role_player.h"

namespace emberwick::simserver {

legacy::S2C_HeroData BuildHeroData(SRolePlayer& player) {
  legacy::S2C_HeroData data;
  for (const SHeroData& hero : HeroMgr(player).GetHeroDataList()) hero.FillHeroInfo(*data.add_herolist());
  return data;
}

legacy::S2C_HeroGroupData BuildHeroGroupData(SRolePlayer& player) {
  SBattleHeroGroupMgr& groups = HeroMgr(player).GroupMgr();
  legacy::S2C_HeroGroupData data;
  data.set_usegroupid(groups.UseGroup().GroupId);
  for (const SBattleHeroGroup& group : groups.GetAllGroup()) {
    auto& info = *data.add_grouplist();
    info.set_id(group.GroupId);
    // Empty slots are left out, so a hero's position in this list can be lower than its slot: 7,
    // 0, 9 is sent as 7, 9.
    for (const int64_t heroId : group.GetBattleHeroList()) info.add_heroids(heroId);
  }
  return data;
}

}  // namespace emberwick::simserver
