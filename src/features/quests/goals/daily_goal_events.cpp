/*
 * Names an event from the list that also builds the enum, so each value indexes its own name.
 */
#include "features/quests/goals/daily_goal_events.h"

namespace emberwick::quests {

std::string ToString(DailyGoalEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_DAILY_GOAL_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::quests
