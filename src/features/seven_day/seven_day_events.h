// What the seven-day event tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::seven_day {

// clang-format off
#define EMBERWICK_SEVEN_DAY_EVENTS(X) \
  X(SevenDayDataInit) \
  X(SevenDayDataUpdate) /* int */ \
  X(SevenDayInfoStatusUpdate) \
  X(SevenDayInfoProgressUpdate) /* int, int */ \
  X(SevenDayRewardUpdate) \
  X(SevenDayPointUpdate) \
  X(SevenDayTaskEnd) \
  X(SevenDayEnd)
// clang-format on

enum class SevenDayEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_SEVEN_DAY_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(SevenDayEvent event);

using SevenDayEvents = framework::EventBus<SevenDayEvent>;

}  // namespace emberwick::seven_day
