// What the shops tell their screens. The comment beside an event lists its arguments.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::shops {

// clang-format off
#define EMBERWICK_SHOP_EVENTS(X) \
  X(DailyLimitUpdate)
// clang-format on

enum class ShopEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_SHOP_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(ShopEvent event);

using ShopEvents = framework::EventBus<ShopEvent>;

}  // namespace emberwick::shops
