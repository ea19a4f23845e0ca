/*
 * Names a pull event from an array built from the same macro list as the enum, so value 1 gives
 * "PullCardTargetUpdate".
 */
#include "features/card_pulls/card_pull_events.h"

namespace emberwick::card_pulls {

std::string ToString(PullCardEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_CARD_PULL_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::card_pulls
