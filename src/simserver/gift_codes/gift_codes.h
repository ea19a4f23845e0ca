// Redeeming a gift code: what it does to a role, and what the role remembers of the codes it redeemed.
#pragma once

#include <cstdint>
#include <map>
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

// How soon a role may try a code again after a refusal: never sooner than the client lets its player, who waits 2
// seconds after each submit and 15 once three in a row were refused, less half a second for the time that a submit
// takes to arrive. A success ends the waiting; a submit that comes too soon is not counted.
class RefusalPace {
 public:
  static constexpr double kWait = 1.5;
  static constexpr double kLongWait = 14.5;
  static constexpr int kRefusalsBeforeLongWait = 3;

  // Whether a submit of the role may be checked at `now`, in seconds.
  bool MayTry(int64_t roleId, double now) const;
  // The answer of a submit that was checked at `now`.
  void Note(int64_t roleId, double now, bool refused);

 private:
  struct Refusals {
    int inARow = 0;
    double until = 0;
  };
  std::map<int64_t, Refusals> m_roles;  // Only roles refused since their last success.
};

}  // namespace gift_codes

// What the role keeps under "GiftCodes".
DBGiftCodeData& GiftCodeData(SRolePlayer& player);

}  // namespace emberwick::simserver
