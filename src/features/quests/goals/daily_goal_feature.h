// The daily and weekly goals, which the quest feature registers with the rest of itself.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::quests {

void RegisterDailyGoals(game::FeatureRegistry& registry);

}  // namespace emberwick::quests
