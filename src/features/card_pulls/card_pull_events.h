// What the card pulls tell their screens. None carries arguments.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::card_pulls {

// clang-format off
#define EMBERWICK_CARD_PULL_EVENTS(X) \
  X(PullCardInit) \
  X(PullCardTargetUpdate) \
  X(PullCardGetPull)
// clang-format on

enum class PullCardEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_CARD_PULL_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(PullCardEvent event);

using PullCardEvents = framework::EventBus<PullCardEvent>;

}  // namespace emberwick::card_pulls
