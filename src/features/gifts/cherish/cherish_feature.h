// Cherish gifts' part of the gifts feature: the manager's steps, pushes, events and the tab page.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterCherishGifts(game::FeatureRegistry& registry);

}  // namespace emberwick::gifts
