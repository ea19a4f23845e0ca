/*
 * Builds the event names from the same macro list as the enum, so the two stay in step.
 */
#include "features/mail/mail_events.h"

namespace emberwick::mail {

std::string ToString(MailEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_MAIL_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::mail
