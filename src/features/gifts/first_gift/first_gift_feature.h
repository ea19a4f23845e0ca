// The first gift's part of the gifts feature: its manager's steps, panel, pushes and main-screen button.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterFirstGifts(game::FeatureRegistry& registry);

}  // namespace emberwick::gifts
