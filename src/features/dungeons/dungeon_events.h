// What the daily dungeons tell their screens and the battle. The comment beside an event lists the arguments that it
// is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::dungeons {

// clang-format off
#define EMBERWICK_DUNGEON_EVENTS(X) \
  X(CopyMapDataUpdate) \
  X(CopyMapTowerDataUpdate) \
  X(CopyMapNaDataUpdate) \
  X(CopyMapBossDataUpdate) \
  X(CopyMapBossDamageUpdate) \
  X(CopyMapBossLevelEnd) \
  X(CopyMapBossCurLevelUpdate) /* int */ \
  X(CopyMapBossRankUpdate)
// clang-format on

enum class DungeonEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_DUNGEON_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(DungeonEvent event);

using DungeonEvents = framework::EventBus<DungeonEvent>;

}  // namespace emberwick::dungeons
