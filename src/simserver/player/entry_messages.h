// The messages that tell a client, as it enters the game, what its role owns.
#pragma once

#include "protocol/legacy/heroes.h"
#include "protocol/legacy/items.h"
#include "protocol/legacy/login.h"

namespace emberwick::simserver {

class SRolePlayer;

legacy::S2C_RoleData BuildRoleData(SRolePlayer& player);
legacy::S2C_HeroData BuildHeroData(SRolePlayer& player);
legacy::S2C_HeroGroupData BuildHeroGroupData(SRolePlayer& player);
legacy::S2C_Package_ItemInfo BuildPackageData(SRolePlayer& player);

}  // namespace emberwick::simserver
