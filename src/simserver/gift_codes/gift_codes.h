// Redeeming a gift code: what it does to a role, and what the role remembers of the codes it redeemed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simserver/gift_code_table.h"

namespace emberwick::simserver {

// The gift codes that the role has redeemed, and the batches that they came from.
struct DBGiftCodeData {
  std::vector<std::string> Codes;
  std::vector<int32_t> Batches;
};

class SRolePlayer;

namespace gift_codes {

// Checks the code against the table and the role's memory; on success grants the rewards, by the usual pushes, and
// remembers the code and its batch. Returns 0 or the error code; `batch` is that of the code once it was found.
int32_t Redeem(SRolePlayer& player, const GiftCodeTable& table, std::string_view code, int32_t& batch);

}  // namespace gift_codes

// What the role keeps under "GiftCodes".
DBGiftCodeData& GiftCodeData(SRolePlayer& player);

}  // namespace emberwick::simserver
