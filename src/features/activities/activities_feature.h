// The activities: special battles listed from the activity table, reached from a go-to button that names their panel.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::activities {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::activities
