// Tells a world about every class that content can name.
#pragma once

namespace emberwick::engine {
class World;
}

namespace emberwick::app {

// The game, the content compiler and the tests call this once on a new world.
void RegisterGameClasses(engine::World& world);

}  // namespace emberwick::app
