// What the client checks before it asks for a pull, apart from the state that it reads them from.
#pragma once

#include <cstdint>
#include <string_view>

namespace emberwick::card_pulls {

// What the role holds and may still do when it asks.
struct PullPurse {
  int64_t tickets = 0;
  int64_t gems = 0;
  int32_t price = 0;  // Of this pull, in gems.
  int32_t left = 0;   // Pulls left today.
};

// Either a pull of `count` to send, or the tip that refuses it.
struct PullCheck {
  int32_t count = 0;
  std::string_view tip;
  bool operator==(const PullCheck&) const = default;
};

// Tickets pay a pull of this count only when there are enough of them, and then neither gems nor today's allowance
// are tested: the server decides.
PullCheck CheckPullOne(const PullPurse& purse);
PullCheck CheckPullTen(const PullPurse& purse);
// Whether the reveal offers another ten pull: a gem pull, whatever tickets there are.
bool CanPullAgain(const PullPurse& purse);

}  // namespace emberwick::card_pulls
