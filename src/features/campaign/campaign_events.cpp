#include "features/campaign/campaign_events.h"

#include <iterator>

namespace emberwick::campaign {

std::string ToString(CampaignEvent event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_CAMPAIGN_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  const auto index = static_cast<size_t>(event);
  return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int32_t>(event));
}

}  // namespace emberwick::campaign
