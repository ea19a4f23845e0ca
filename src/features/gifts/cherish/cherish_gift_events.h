// What the cherish gifts tell their screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::gifts {

// clang-format off
#define EMBERWICK_CHERISH_GIFT_EVENTS(X) \
  X(CherishGiftInitData) \
  X(CherishGiftUpdate) /* gift id */
// clang-format on

enum class CherishGiftEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_CHERISH_GIFT_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(CherishGiftEvent event);

using CherishGiftEvents = framework::EventBus<CherishGiftEvent>;

}  // namespace emberwick::gifts
