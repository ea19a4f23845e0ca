/*
 * Ties the feedback feature into the game at registration: the manager takes its place among the
 * other managers' steps, the panel type becomes a known component, and the main-screen button gets
 * its action. The button's lambda looks up UIMgr at the click, not at registration.
 */
#include "features/feedback/feedback_feature.h"

#include "engine/scene/component_registry.h"
#include "features/feedback/feed_back_manager.h"
#include "features/feedback/ui/ui_feedback_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"

namespace emberwick::feedback {

void RegisterFeature(game::FeatureRegistry& registry) {
  registry.Manager<FeedBackManager>({.place = game::Place::FeedBack});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIFeedbackPanel>(); });
  // The main screen stays beneath the form.
  registry.Entry({.button = "FeedbackBtn",
                  .open = [] { framework::UIMgr::Instance().ShowPanel<UIFeedbackPanel>(); },
                  .hidesMainScreen = false});
}

}  // namespace emberwick::feedback
