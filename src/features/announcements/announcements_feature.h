// Announcements: the fetcher's steps, its panel, the first entry to the city and the button of the settings screen.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::announcements {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::announcements
