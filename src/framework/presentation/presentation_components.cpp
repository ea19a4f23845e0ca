/*
 * Hands a fixed set of component types to the given registry in one call, and keeps no state of
 * its own.
 */
#include "framework/presentation/presentation_components.h"

#include "framework/presentation/models/animator_event_dispatcher.h"
#include "framework/presentation/models/batch_agent.h"
#include "framework/presentation/models/scene_actor_attach.h"
#include "framework/presentation/models/ui_3d_display.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/text/ui_localize_agent.h"

namespace emberwick::framework {

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  // UISpriteRenderModel is absent because it is a plain member of a view, not a component.
  registry.Add<AnimatorEventDispatcher, BatchAgent, SceneActorAttach, UI3DDisplay, UILocalizeAgent,
               UISpriteRenderAnimation>();
}

}  // namespace emberwick::framework
