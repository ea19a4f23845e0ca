// What the gift managers tell their screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::gifts {

// clang-format off
#define EMBERWICK_GIFT_EVENTS(X) \
  X(MonthCardInfoUpdate) \
  X(GrowthGiftDataUpdate) /* int: the gift's id */ \
  X(GrowthGiftDataBuy) /* int: the gift's id */ \
  X(GrowthGiftTargetUpdate) /* int, int: the gift's id and the target's */
// clang-format on

enum class GiftEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_GIFT_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(GiftEvent event);

using GiftEvents = framework::EventBus<GiftEvent>;

}  // namespace emberwick::gifts
