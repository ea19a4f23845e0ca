// The campaign: the chapters and their levels, the chapter rewards, and the reward gathered while away.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::campaign {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::campaign
