/*
 * Turns an event into its name, using an array generated from the same macro list as the enum.
 */
#include "features/treasure_box/treasure_box_events.h"

namespace emberwick::treasure_box {

std::string ToString(TreasureBoxEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_TREASURE_BOX_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::treasure_box
