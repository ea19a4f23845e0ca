#include "features/heroes/hero_events.h"

#include <iterator>

namespace emberwick::heroes {

std::string ToString(HeroEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_HERO_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  const auto index = static_cast<size_t>(event);
  return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int32_t>(event));
}

}  // namespace emberwick::heroes
