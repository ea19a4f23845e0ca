// Makes the screens of this feature known by name.
#pragma once

#include "engine/scene/component_registry.h"

namespace emberwick::items {

void RegisterItemPanels(engine::ComponentRegistry& components);

}  // namespace emberwick::items
