// The special gifts' part of the gifts feature: its manager's steps, panel, pushes and the main screen's strip.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterSpecialGifts(game::FeatureRegistry& registry);

}  // namespace emberwick::gifts
