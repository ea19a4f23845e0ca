#include "features/activities/activities_feature.h"

#include "engine/scene/component_registry.h"
#include "features/activities/activity_manager.h"
#include "features/activities/ui/ui_activity_panel.h"
#include "game/features/feature_registry.h"

namespace emberwick::activities {

void RegisterFeature(game::FeatureRegistry& registry) {
  // Made on first use; it reads the role's entry data each time the role enters.
  registry.Manager<ActivityManager>({.place = game::Place::Activities,
                                     .start = game::Start::Elsewhere,
                                     .loadRole = &ActivityManager::InitWithServerData});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIActivityPanel>(); });
}

}  // namespace emberwick::activities
