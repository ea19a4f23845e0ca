/*
 * Turns a hero event into text through a name table built from the enum's own list.
 */
#include "features/heroes/hero_events.h"

namespace emberwick::heroes {

std::string ToString(HeroEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_HERO_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::heroes
