#include "app/registries.h"

#include "app/launcher/game_modules.h"
#include "app/launcher/launcher_start.h"
#include "app/main_app.h"
#include "app/main_screen/ui_main_panel.h"
#include "app/main_screen/ui_role_panel.h"
#include "app/net/push_handlers.h"
#include "app/role/role_player_dispatcher.h"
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
#include "features/heroes/hero_dispatcher.h"
#include "features/heroes/ui/hero_panels.h"
#include "features/items/guide/guide_dispatchers.h"
#include "features/items/main_levels/main_level_dispatcher.h"
#include "features/items/main_levels/main_level_edit_object_agent.h"
#include "features/items/package/package_dispatcher.h"
#include "features/items/ui/item_panels.h"
#include "features/items/unlocks/unlock_manager.h"
#include "framework/presentation/presentation_components.h"
#include "framework/presentation/ui/register_components.h"

namespace emberwick::app {

void RegisterGameClasses(engine::World& world) {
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
  components.Add<LauncherStart, JoyControll>();
  components.Add<UIMainPanel, UIRolePanel, UIGameSettingsPanel>();
  items::RegisterItemPanels(components);
  components.Add<items::MainLevelEditObjectAgent>();
  battle::RegisterBattlePanels(components);
  heroes::RegisterHeroPanels(components);

  GameModule logic{.components = &components};
  logic.classes["GameApp"]["Entrance"] = &GameApp::Entrance;
  GameModules::Current().Add("GameLogic", std::move(logic));
}

PushHandlers GamePushHandlers() {
  PushHandlers handlers;
  RegisterRolePushHandlers(handlers);
  heroes::RegisterHeroPushHandlers(handlers);
  items::RegisterPackagePushHandlers(handlers);
  items::RegisterUnlockPushHandlers(handlers);
  items::RegisterGuidePushHandlers(handlers);
  items::RegisterMainLevelPushHandlers(handlers);
  return handlers;
}

}  // namespace emberwick::app
