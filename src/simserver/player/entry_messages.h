// The messages that tell a client, as it enters the game, what its role is and holds in its package. Those of the
// services come from the services.
#pragma once

#include "protocol/legacy/items.h"
#include "protocol/legacy/login.h"

namespace emberwick::simserver {

class SRolePlayer;

legacy::S2C_RoleData BuildRoleData(SRolePlayer& player);
legacy::S2C_Package_ItemInfo BuildPackageData(SRolePlayer& player);

}  // namespace emberwick::simserver
