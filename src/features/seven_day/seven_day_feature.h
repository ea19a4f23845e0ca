// The seven-day event: a board of tasks for the role's first days, its points and their boxes.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::seven_day {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::seven_day
