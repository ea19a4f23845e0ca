// The panels of the boss dungeon that are opened by name.
#pragma once

namespace emberwick::engine {
class ComponentRegistry;
}  // namespace emberwick::engine

namespace emberwick::dungeons {

void RegisterBossPanels(engine::ComponentRegistry& components);

}  // namespace emberwick::dungeons
