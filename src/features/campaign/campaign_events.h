// What the campaign tells its screens. The comment beside an event lists the arguments that it is raised with.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/events/event_controller.h"

namespace emberwick::campaign {

// clang-format off
#define EMBERWICK_CAMPAIGN_EVENTS(X) \
  X(MainLevelUpdate) \
  X(MainChapterCountRewardUpdate) /* int, int */ \
  X(OfflineRewardData)
// clang-format on

enum class CampaignEvent : int32_t {
#define EMBERWICK_MEMBER(name) name,
  EMBERWICK_CAMPAIGN_EVENTS(EMBERWICK_MEMBER)
#undef EMBERWICK_MEMBER
};

// The member's name, or the number of a value that is no member.
std::string ToString(CampaignEvent event);

using CampaignEvents = framework::EventBus<CampaignEvent>;

}  // namespace emberwick::campaign
