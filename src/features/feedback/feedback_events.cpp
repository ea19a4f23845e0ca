/*
 * Turns an event into its name through a table built from the same list macro that declares the
 * enum, so index and value agree.
 */
#include "features/feedback/feedback_events.h"

namespace emberwick::feedback {

std::string ToString(FeedBackEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_FEEDBACK_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::feedback
