// Makes the battle's screens known by name.
#pragma once

#include "engine/scene/component_registry.h"

namespace emberwick::battle {

void RegisterBattlePanels(engine::ComponentRegistry& registry);

}  // namespace emberwick::battle
