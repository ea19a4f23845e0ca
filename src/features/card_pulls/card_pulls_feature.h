// Card pulls: the pull screen and its reveal, pull targets, and the pull NPC's screen in the city.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::card_pulls {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::card_pulls
