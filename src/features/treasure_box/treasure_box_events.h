// What the treasure box tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::treasure_box {

// clang-format off
#define EMBERWICK_TREASURE_BOX_EVENTS(X) \
  X(ActiveTreasureBoxInit) \
  X(ActiveTreasureBoxOpenBox) /* list of PropData */ \
  X(ActiveTreasureBoxPointReward) \
  X(ActiveTreasureBoxPointUpdate)
// clang-format on

enum class TreasureBoxEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_TREASURE_BOX_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(TreasureBoxEvent event);

using TreasureBoxEvents = framework::EventBus<TreasureBoxEvent>;

}  // namespace emberwick::treasure_box
