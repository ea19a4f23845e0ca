// The tutorial: the guide scenes that a new keeper plays before the city opens, and their battles.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::tutorial {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::tutorial
