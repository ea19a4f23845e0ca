#include "simserver/player/entry_messages.h"

#include "simserver/player/role_player.h"

namespace emberwick::simserver {

legacy::S2C_RoleData BuildRoleData(SRolePlayer& player) {
  const SRoleData& role = player.GetRoleData();
  legacy::S2C_RoleData data;
  data.set_roleid(role.RoleId);
  data.set_rolename(role.Name);
  data.set_goldmoney(role.GoldMoney);
  data.set_realmoney(role.RealMoney);
  data.set_heroexp(role.HeroExp);
  data.set_roleexp(role.RoleExp);
  data.set_rolelevel(role.Level);
  data.set_accountid(role.AccountId);
  data.set_sex(role.Sex);
  data.set_scene_guide(role.SceneGuide);
  data.set_createtime(role.CreateTime);
  return data;
}

legacy::S2C_HeroData BuildHeroData(SRolePlayer& player) {
  legacy::S2C_HeroData data;
  for (const SHeroData& hero : player.HeroMgr().GetHeroDataList()) hero.FillHeroInfo(*data.add_herolist());
  return data;
}

legacy::S2C_HeroGroupData BuildHeroGroupData(SRolePlayer& player) {
  SBattleHeroGroupMgr& groups = player.HeroMgr().GroupMgr();
  legacy::S2C_HeroGroupData data;
  data.set_usegroupid(groups.UseGroup().GroupId);
  for (const SBattleHeroGroup& group : groups.GetAllGroup()) {
    auto& info = *data.add_grouplist();
    info.set_id(group.GroupId);
    for (const int64_t heroId : group.GetBattleHeroList()) info.add_heroids(heroId);
  }
  return data;
}

legacy::S2C_Package_ItemInfo BuildPackageData(SRolePlayer& player) {
  legacy::S2C_Package_ItemInfo data;
  for (const SItem& stack : player.PackageMgr().GetAllItemList()) FillItemInfo(stack, *data.add_itemlist());
  return data;
}

}  // namespace emberwick::simserver
