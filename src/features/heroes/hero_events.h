// What the heroes feature tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::heroes {

// clang-format off
#define EMBERWICK_HERO_EVENTS(X) \
  X(EquipSlotUpdate) /* int */ \
  X(EquipComposeMaterialUpdate) \
  X(EquipComposeSuccess) /* list of PropData */ \
  X(EquipOneKeyComposeSuccess) /* list of PropData */ \
  X(HeroLevelUpdate) \
  X(HeroStarUpdate) \
  X(HeroBattleUpdate) \
  X(HeroGoBattle) \
  X(HeroUpdate) \
  X(HeroOpen) /* int64, int */ \
  X(HeroOpenShowFinished) \
  X(HeroCacheUpdate)
// clang-format on

enum class HeroEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_HERO_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(HeroEvent event);

using HeroEvents = framework::EventBus<HeroEvent>;

}  // namespace emberwick::heroes
