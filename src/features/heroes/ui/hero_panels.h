// The hero screens, for those who open them by name.
#pragma once

namespace emberwick::engine {
class ComponentRegistry;
}

namespace emberwick::heroes {

void RegisterHeroPanels(engine::ComponentRegistry& registry);

}  // namespace emberwick::heroes
