/*
 * Builds the event names from the list that also declares the enum, so a new event needs no edit
 * here.
 */
#include "features/quests/quest_events.h"

namespace emberwick::quests {

std::string ToString(QuestEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_QUEST_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::quests
