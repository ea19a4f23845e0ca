/*
 * Names an event through a table built from the same macro list as the enum, so each name stands
 * at its event's value.
 */
#include "features/social/social_events.h"

namespace emberwick::social {

std::string ToString(SocialEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_SOCIAL_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::social
