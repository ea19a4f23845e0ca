// What templates may use of the units' code.
#pragma once

namespace emberwick::engine {
class ComponentRegistry;
}  // namespace emberwick::engine

namespace emberwick::battle {

// Also names the layer "Player".
void RegisterUnitComponents(engine::ComponentRegistry& registry);

}  // namespace emberwick::battle
