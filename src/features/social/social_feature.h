// Chat and friends: their managers' steps and their events.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::social {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::social
