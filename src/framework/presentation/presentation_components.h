// The framework's components that templates may name.
#pragma once

#include "engine/scene/component_registry.h"

namespace emberwick::framework {

void RegisterPresentationComponents(engine::ComponentRegistry& registry);

}  // namespace emberwick::framework
