#include "features/activities/activities_feature.h"

#include "engine/scene/component_registry.h"
#include "features/activities/activity_manager.h"
#include "features/activities/ui/ui_activity_panel.h"
#include "game/features/feature_registry.h"

namespace emberwick::activities {

void RegisterFeature(game::FeatureRegistry& registry) {
  using game::Step;
  registry.OnStep(Step::LoadRole, "ActivityManager", [] { ActivityManager::Instance().InitWithServerData(); });
  registry.OnStep(Step::Logout, "ActivityManager", [] { ActivityManager::Instance().ClearData(); });
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIActivityPanel>(); });
}

}  // namespace emberwick::activities
