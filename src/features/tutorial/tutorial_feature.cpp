/*
 * Registers the tutorial's manager, panels and push handler with the game, which is what connects
 * the scene guide to logout, updates and server answers.
 */
#include "features/tutorial/tutorial_feature.h"

#include "engine/scene/component_registry.h"
#include "features/tutorial/scene_guide_dispatcher.h"
#include "features/tutorial/scene_guide_manager.h"
#include "features/tutorial/ui/ui_scene_guide_level_panel.h"
#include "features/tutorial/ui/ui_scene_guide_panel.h"
#include "game/features/feature_registry.h"

namespace emberwick::tutorial {

void RegisterFeature(game::FeatureRegistry& registry) {
  // Update also ends the wait for an unanswered completion; without it, a lost answer would keep
  // the next level's button hidden.
  registry.Manager<SceneGuideManager>({.place = game::Place::SceneGuide,
                                       .logout = &SceneGuideManager::ResetGuideData,
                                       .update = &SceneGuideManager::Update});
  registry.Panels(
      [](engine::ComponentRegistry& components) { components.Add<UISceneGuidePanel, UISceneGuideLevelPanel>(); });
  registry.Pushes(RegisterSceneGuidePushHandlers);
}

}  // namespace emberwick::tutorial
