// The demos that `--demo NAME` opens, each a scene of its own without the launcher, the login or a server.
#pragma once

#include <span>
#include <string_view>

namespace emberwick::engine {
class World;
}  // namespace emberwick::engine

namespace emberwick::demo {

struct Demo {
  std::string_view name;
  std::string_view summary;
  // Builds the scene in the world, which holds the engine's and the game's classes and the content.
  void (*open)(engine::World& world);
};

std::span<const Demo> Demos();
const Demo* FindDemo(std::string_view name);

}  // namespace emberwick::demo
