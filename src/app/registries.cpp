#include "app/registries.h"

#include "engine/scene/world.h"

namespace emberwick::app {

void RegisterGameClasses(engine::World& world) {
  [[maybe_unused]] engine::ComponentRegistry& components = world.Components();
}

}  // namespace emberwick::app
