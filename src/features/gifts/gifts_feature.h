// Gift packs: the first gift, special gifts, the month card, growth gifts, cherish gifts and the passport, and the
// daily-activities window that holds four of them as tabs.
#pragma once

namespace emberwick::game {
class FeatureRegistry;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterFeature(game::FeatureRegistry& registry);

}  // namespace emberwick::gifts
