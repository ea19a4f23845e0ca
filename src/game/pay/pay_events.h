// What payment tells the screens that sell for real money. The comment beside an event lists its arguments.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::game {

// clang-format off
#define EMBERWICK_PAY_EVENTS(X) \
  X(PayRechargeListUpdate)
// clang-format on

enum class PayEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_PAY_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(PayEvent event);

using PayEvents = framework::EventBus<PayEvent>;

}  // namespace emberwick::game
