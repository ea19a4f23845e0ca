#include "framework/presentation/presentation_components.h"

#include "framework/presentation/models/animator_event_dispatcher.h"
#include "framework/presentation/models/batch_agent.h"
#include "framework/presentation/models/scene_actor_attach.h"
#include "framework/presentation/models/ui_sprite_render_model.h"

namespace emberwick::framework {

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  registry.Add<AnimatorEventDispatcher, BatchAgent, SceneActorAttach, UISpriteRenderAnimation>();
}

}  // namespace emberwick::framework
