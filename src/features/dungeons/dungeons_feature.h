// The daily dungeons: their hub, the two ladders and the boss, their screens and their battle.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::dungeons {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::dungeons
