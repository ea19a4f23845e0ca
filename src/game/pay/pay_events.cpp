/*
 * Expands the payment event list into a string table in enum order, so an event's value indexes
 * its name.
 */
#include "game/pay/pay_events.h"

namespace emberwick::game {

std::string ToString(PayEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_PAY_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::game
