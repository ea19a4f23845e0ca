// The passport's part of the gifts feature: the manager's steps, pushes, events, points counter and the tab page.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterPassport(game::FeatureRegistry& registry);

}  // namespace emberwick::gifts
