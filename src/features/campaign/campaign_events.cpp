/*
 * Turns the event list into a table of names in enum order, so an event's value is its index.
 */
#include "features/campaign/campaign_events.h"

namespace emberwick::campaign {

std::string ToString(CampaignEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_CAMPAIGN_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return framework::NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::campaign
