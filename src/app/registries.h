// Tells a world about every class that content can name, and the network about every push handler.
#pragma once

namespace emberwick::engine {
class World;
}

namespace emberwick::app {

class PushHandlers;

// The game, the content compiler and the tests call this once on a new world.
void RegisterGameClasses(engine::World& world);

// The handlers of every feature's server pushes, for the client scene.
PushHandlers GamePushHandlers();

}  // namespace emberwick::app
