/*
 * Turns a passport event into text, by indexing a name table built from the same list as the enum.
 */
#include "features/gifts/passport/passport_events.h"

namespace emberwick::gifts {

std::string ToString(PassportEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_PASSPORT_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::gifts
