/*
 * Turns a dungeon event into text, using a name table generated from the same list as the enum.
 */
#include "features/dungeons/dungeon_events.h"

namespace emberwick::dungeons {

std::string ToString(DungeonEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_DUNGEON_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::dungeons
