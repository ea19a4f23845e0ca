#include "app/registries.h"

#include "app/net/push_handlers.h"
#include "app/role/role_player_dispatcher.h"
#include "app/screen/ui_click_sound.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/render_components.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_system.h"
#include "framework/presentation/presentation_components.h"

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
  components.Add<UIClickSound>();
}

PushHandlers GamePushHandlers() {
  PushHandlers handlers;
  RegisterRolePushHandlers(handlers);
  return handlers;
}

}  // namespace emberwick::app
