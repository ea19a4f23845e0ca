// Quests and achievements, and the quest window with its goal tabs.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::quests {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::quests
