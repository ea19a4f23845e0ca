/*
 * Spells the shared demo ground as template text and loads it, and instantiates further template
 * text under a given node.
 */
#include <fmt/format.h>

#include "demo/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::demo {

engine::Node& OpenStage(engine::World& world, std::string_view name, float size) {
  // With size 30 the camera stands 16.5 high and 19.5 to the south; the ground box is 0.2 thick
  // around y = -0.1, so its top lies at 0.
  const std::string text = fmt::format(
      "Demo{0} +SceneLight from=-0.6,0.65,-0.45 key=#9C8460 sky=#8890B4 ground=#7468A0 rim=#4C5C8C\n"
      "  MainCamera pos=0,{2},{3} rot=40,0,0 +Camera fov=50 background=#1B1830\n"
      "  Ground pos=0,-0.1,0 +BoxCollider size={1},0.2,{1} solid\n"
      "    +MeshRenderer\n"
      "      box size={1},0.2,{1} color=#54A05C\n",
      name, size, size * 0.55f, -size * 0.65f);
  return *world.LoadScene(*engine::Template::FromText(text));
}

engine::Node& Add(engine::Node& parent, std::string_view templateText) {
  return *engine::Template::FromText(templateText)->Instantiate(&parent);
}

}  // namespace emberwick::demo
