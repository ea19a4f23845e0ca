// What the daily and weekly goals tell their screens. None carries arguments.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::quests {

// clang-format off
#define EMBERWICK_DAILY_GOAL_EVENTS(X) \
  X(DailyGoalDataInit) \
  X(DailyGoalDataUpdate) \
  X(DailyGoalRewardUpdate) \
  X(DailyGoalPointUpdate)
// clang-format on

enum class DailyGoalEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_DAILY_GOAL_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(DailyGoalEvent event);

using DailyGoalEvents = framework::EventBus<DailyGoalEvent>;

}  // namespace emberwick::quests
