/*
 * Adds the renderer's component types to the registry that it is given, in one call and without
 * state of its own; a new type must join this list to be registered here.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/line_drawer.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/orbit_camera.h"
#include "engine/render/scene_light.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace emberwick::engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry
      .Add<Camera, CameraFraming, LineDrawer, MeshRenderer, OrbitCamera, SceneLight, SpriteRenderer, VirtualCamera>();
}

}  // namespace emberwick::engine
