// Gift codes: the manager's steps, the panel, the answer's push handler and the button of the settings screen.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::gift_codes {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::gift_codes
