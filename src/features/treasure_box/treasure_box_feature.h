// The treasure box: its manager's steps, its page of the main screen, its push handler and its events.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::treasure_box {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::treasure_box
