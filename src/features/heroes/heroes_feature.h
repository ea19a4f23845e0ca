// The heroes: the role's roster with its groups, levels, stars and gear, and the screens that grow them.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::heroes {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::heroes
