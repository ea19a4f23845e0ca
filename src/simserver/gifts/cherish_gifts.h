// The cherish gifts on the server: a chain of packs, free and paid, taken in order. They never expire; a role takes
// each one once.
#pragma once

#include <cstdint>

#include "config/generated/gifts.h"
#include "protocol/live/gifts.h"

namespace emberwick::simserver {

// The cherish gifts that the role has taken or bought.
struct DBCherishGiftData {
  std::vector<int32_t> Taken;
};

class SRolePlayer;

namespace gifts {

class SCherishGifts {
 public:
  explicit SCherishGifts(SRolePlayer& player);

  // Every row with its status (1 once taken) and its pay id, in table order.
  live::S2C_CherishGiftData AllData() const;
  // 0, or why the gift cannot be taken now.
  int32_t CheckTake(int32_t cfgId) const;
  bool IsTaken(int32_t cfgId) const;
  // Marks it taken and returns its row; none when it has no row or was taken already.
  const config::CfgCherishGift* Take(int32_t cfgId);

 private:
  SRolePlayer& m_player;
  DBCherishGiftData& m_data;
};

}  // namespace gifts

// What the role keeps under "CherishGifts".
DBCherishGiftData& CherishGiftData(SRolePlayer& player);

}  // namespace emberwick::simserver
