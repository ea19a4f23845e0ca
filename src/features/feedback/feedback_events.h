// What the feedback manager tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::feedback {

// clang-format off
#define EMBERWICK_FEEDBACK_EVENTS(X) \
  X(FeedBackListUpdate) \
  X(FeedBackDetailUpdate) /* std::shared_ptr<FeedBackDetailInfo> */ \
  X(FeedBackSubmitSuss)
// clang-format on

enum class FeedBackEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_FEEDBACK_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(FeedBackEvent event);

using FeedBackEvents = framework::EventBus<FeedBackEvent>;

}  // namespace emberwick::feedback
