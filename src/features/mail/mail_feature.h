// The mail box: its manager's steps, its screens, its push handler, its events and its button on the main screen.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::mail {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::mail
