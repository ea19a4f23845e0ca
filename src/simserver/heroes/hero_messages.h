// The messages that tell a client, as it enters the game, which heroes its role owns and how they are grouped.
#pragma once

#include "protocol/legacy/heroes.h"

namespace emberwick::simserver {

class SRolePlayer;

legacy::S2C_HeroData BuildHeroData(SRolePlayer& player);
legacy::S2C_HeroGroupData BuildHeroGroupData(SRolePlayer& player);

}  // namespace emberwick::simserver
