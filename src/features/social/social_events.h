// What chat and friends tell their screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::social {

// clang-format off
#define EMBERWICK_SOCIAL_EVENTS(X) \
  X(FriendListUpdate) \
  X(FriendAdd) /* friend id */ \
  X(FriendRemove) /* friend id */ \
  X(FriendView) \
  X(ChatAddMessage) /* SMSData */
// clang-format on

enum class SocialEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_SOCIAL_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(SocialEvent event);

using SocialEvents = framework::EventBus<SocialEvent>;

}  // namespace emberwick::social
