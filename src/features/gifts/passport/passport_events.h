// What the passport tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::gifts {

// clang-format off
#define EMBERWICK_PASSPORT_EVENTS(X) \
  X(PassportRewardUpdate) /* passport id */ \
  X(PassportRewardBuy) /* passport id */ \
  X(PassportPointUpdate) /* passport id, points */
// clang-format on

enum class PassportEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_PASSPORT_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(PassportEvent event);

using PassportEvents = framework::EventBus<PassportEvent>;

}  // namespace emberwick::gifts
