// What a client may ask about its heroes: the checks and costs, the same for both message sets.
#pragma once

#include <cstdint>

namespace emberwick::simserver {

class SRolePlayer;

// Each returns the reply's error code, and has changed nothing unless that is 0.
int32_t RequestHeroOpen(SRolePlayer& player, int32_t heroCfgId);
int32_t RequestHeroLevelUp(SRolePlayer& player, int64_t heroId);
// `fillPieceCount` of the cost is paid in the common shard of the hero's quality.
int32_t RequestHeroStarUp(SRolePlayer& player, int64_t heroId, int32_t fillPieceCount);
int32_t RequestHeroBattle(SRolePlayer& player, int64_t heroId, int32_t slot, bool isBattle);
int32_t RequestChangeHeroGroup(SRolePlayer& player, int32_t groupId);

}  // namespace emberwick::simserver
