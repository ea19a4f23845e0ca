// The shops: the daily-limit shop, the gem shop and the screen that holds both.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::shops {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::shops
