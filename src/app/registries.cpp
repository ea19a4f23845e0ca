/*
 * Fills the tables through which the game finds its code by name, type or message: the feature
 * registry, the world's component registry, the module table and the set of push handlers.
 * RegisterGameClasses and GamePushHandlers both read from the feature registry, so each fills it
 * first and either may be called before the other. Features and modules sit behind global
 * accessors, while components belong to the given world and push handlers go back to the caller.
 */
#include "app/registries.h"

#include "app/feature_list.h"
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
#include "framework/presentation/presentation_components.h"
#include "framework/presentation/ui/register_components.h"
#include "game/features/feature_registry.h"
#include "game/net/push_handlers.h"
#include "platform/publisher/ui/lumi_panel.h"
#include "platform/publisher/ui/rating_prompt.h"

namespace emberwick::app {

void RegisterFeatures() {
  game::FeatureRegistry& registry = game::Features();
  // Whichever caller comes second finds the registry filled and leaves it alone. Emptiness is the
  // only mark of that, so a feature added elsewhere before the first call would make this skip the
  // whole list.
  if (!registry.Empty()) return;
  // A manager with a call that the steps' fixed orders do not place stops the boot here.
  for (const RegisterFunction registerFeature : GameFeatures()) registerFeature(registry);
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

  // The module holds the address of this world's component registry, not a copy, so the pointer is
  // good only as long as the world is.
  GameModule logic{.components = &components};
  // Filed by class name, then by method name, both as strings, so renaming the C++ method does not
  // change the key.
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
