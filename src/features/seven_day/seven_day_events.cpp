/*
 * Names the events from the same macro list that builds the enum, so names and values keep one
 * order.
 */
#include "features/seven_day/seven_day_events.h"

namespace emberwick::seven_day {

std::string ToString(SevenDayEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_SEVEN_DAY_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::seven_day
