/*
 * Names each event through a table generated from the enum's own list macro, so a new event needs
 * no change here.
 */
#include "features/gifts/cherish/cherish_gift_events.h"

namespace emberwick::gifts {

std::string ToString(CherishGiftEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_CHERISH_GIFT_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::gifts
