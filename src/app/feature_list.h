// Every feature of the game. The build makes the list from the folders under src/features: each folder `<name>` whose
// `<name>_feature.h` declares `RegisterFeature` is a feature, and its function is `<name>::RegisterFeature`.
#pragma once

#include <span>

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::app {

using RegisterFunction = void (*)(game::FeatureRegistry&);

// The shared layer's registration first, then the folders' by name. Nothing hangs on this order: each step takes the
// managers in its fixed order, by the places that their lives declare, and all else that a feature declares is claimed
// once.
std::span<const RegisterFunction> GameFeatures();

}  // namespace emberwick::app
