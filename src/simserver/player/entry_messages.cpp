/*
 * Copies a role's fields and its package stacks into two protocol messages and returns them by
 * value; nothing is queued in the role's outbox, so sending them is left to the caller.
 */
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

legacy::S2C_Package_ItemInfo BuildPackageData(SRolePlayer& player) {
  legacy::S2C_Package_ItemInfo data;
  // Two stacks of one item stay two entries, and an empty package gives an empty list.
  for (const SItem& stack : player.PackageMgr().GetAllItemList()) FillItemInfo(stack, *data.add_itemlist());
  return data;
}

}  // namespace emberwick::simserver
