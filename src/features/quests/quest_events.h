// What the quests tell their screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::quests {

// clang-format off
#define EMBERWICK_QUEST_EVENTS(X) \
  X(QuestComplete) /* int: the quest's config id */ \
  X(QuestAccept) /* int: the quest's config id */ \
  X(QuestProgressUpdate) /* int, int: the quest's config id and its new count */ \
  X(QuestAchievementUpdate) \
  X(QuestAchievementCompleted) /* int: the finished achievement's config id */
// clang-format on

enum class QuestEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_QUEST_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(QuestEvent event);

using QuestEvents = framework::EventBus<QuestEvent>;

}  // namespace emberwick::quests
