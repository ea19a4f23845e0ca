// The panel framework's components, by name.
#pragma once

#include "engine/scene/component_registry.h"

namespace emberwick::framework {

void RegisterPanelComponents(engine::ComponentRegistry& registry);

}  // namespace emberwick::framework
