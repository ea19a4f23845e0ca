// Feedback to customer service: its manager's steps, its screens, its events and its button on the main screen.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::feedback {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::feedback
