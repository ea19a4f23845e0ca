// Tells a world about every class that content can name, the role hub about every feature, and the network about
// every push handler.
#pragma once

namespace emberwick::engine {
class World;
}  // namespace emberwick::engine
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::app {

// Lets every feature declare itself in the feature registry, once for each registry.
void RegisterFeatures();

// The game, the content compiler and the tests call this once on a new world. It registers the features first.
void RegisterGameClasses(engine::World& world);

// The handlers of every feature's server pushes, for the client scene.
game::PushHandlers GamePushHandlers();

}  // namespace emberwick::app
