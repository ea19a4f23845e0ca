// What the mail box tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::mail {

// clang-format off
#define EMBERWICK_MAIL_EVENTS(X) \
  X(MailInfoInit) \
  X(MailInfoUpdate) /* int64_t mail id */ \
  X(MailInfoRemove) /* int64_t mail id */ \
  X(MailInfoAdd) /* int64_t mail id */
// clang-format on

enum class MailEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_MAIL_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(MailEvent event);

using MailEvents = framework::EventBus<MailEvent>;

}  // namespace emberwick::mail
