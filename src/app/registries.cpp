#include "app/registries.h"

#include "app/launcher/game_modules.h"
#include "app/launcher/launcher_start.h"
#include "app/login/role_entry.h"
#include "app/main_app.h"
#include "app/main_screen/ui_main_panel.h"
#include "app/main_screen/ui_role_panel.h"
#include "app/screen/joy_controll.h"
#include "battle/hud/heads/head.h"
#include "battle/hud/hud_components.h"
#include "battle/units/unit_components.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/render_components.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_system.h"
#include "features/activities/activities_feature.h"
#include "features/announcements/announcements_feature.h"
#include "features/campaign/campaign_feature.h"
#include "features/card_pulls/card_pulls_feature.h"
#include "features/dungeons/dungeons_feature.h"
#include "features/feedback/feedback_feature.h"
#include "features/gift_codes/gift_codes_feature.h"
#include "features/gifts/gifts_feature.h"
#include "features/heroes/heroes_feature.h"
#include "features/mail/mail_feature.h"
#include "features/quests/quests_feature.h"
#include "features/seven_day/seven_day_feature.h"
#include "features/shops/shops_feature.h"
#include "features/social/social_feature.h"
#include "features/treasure_box/treasure_box_feature.h"
#include "features/tutorial/tutorial_feature.h"
#include "framework/presentation/presentation_components.h"
#include "framework/presentation/ui/register_components.h"
#include "game/features/feature_registry.h"
#include "game/game_services.h"
#include "game/net/push_handlers.h"
#include "platform/publisher/ui/lumi_panel.h"
#include "platform/publisher/ui/rating_prompt.h"

namespace emberwick::app {
namespace {

// Every feature of the game, the shared layer first. A new feature adds its line here and nowhere else in the shell.
constexpr void (*kFeatures[])(game::FeatureRegistry&) = {
    game::RegisterServices,         heroes::RegisterFeature,     campaign::RegisterFeature,
    tutorial::RegisterFeature,      activities::RegisterFeature, treasure_box::RegisterFeature,
    seven_day::RegisterFeature,     shops::RegisterFeature,      quests::RegisterFeature,
    card_pulls::RegisterFeature,    mail::RegisterFeature,       gifts::RegisterFeature,
    social::RegisterFeature,        feedback::RegisterFeature,   gift_codes::RegisterFeature,
    announcements::RegisterFeature, dungeons::RegisterFeature,
};

}  // namespace

void RegisterFeatures() {
  game::FeatureRegistry& registry = game::Features();
  if (!registry.Empty()) return;
  for (const auto registerFeature : kFeatures) registerFeature(registry);
}

void RegisterGameClasses(engine::World& world) {
  RegisterFeatures();
  engine::ComponentRegistry& components = world.Components();
  engine::RegisterNavigationComponents(components);
  engine::RegisterPhysicsComponents(components);
  engine::RegisterTweenComponents(components);
  engine::RegisterRenderComponents(components);
  engine::RegisterAnimationComponents(components);
  engine::RegisterParticleComponents(components);
  engine::RegisterUIComponents(components);
  framework::RegisterPresentationComponents(components);
  framework::RegisterPanelComponents(components);
  battle::RegisterUnitComponents(components);
  battle::RegisterHeadComponents(components);
  battle::RegisterBattlePanels(components);
  components.Add<LauncherStart, JoyControll>();
  components.Add<UIMainPanel, UIRolePanel, UIGameSettingsPanel>();
  components.Add<platform::publisher::UILumiPanel>();
  components.Add<platform::publisher::UIRatingPromptPanel>();
  game::Features().AddPanelsTo(components);

  GameModule logic{.components = &components};
  logic.classes["GameApp"]["Entrance"] = &GameApp::Entrance;
  GameModules::Current().Add("GameLogic", std::move(logic));
}

game::PushHandlers GamePushHandlers() {
  RegisterFeatures();
  game::PushHandlers handlers;
  RegisterEntryPushHandlers(handlers);
  game::Features().AddPushesTo(handlers);
  return handlers;
}

}  // namespace emberwick::app
