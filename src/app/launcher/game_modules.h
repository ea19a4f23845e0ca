// The code modules that the launcher can hand over to. It knows the game logic by name alone.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/world.h"

namespace emberwick::app {

struct GameModule {
  using Entry = void (*)(const std::vector<const GameModule*>& arguments);

  const engine::ComponentRegistry* components = nullptr;
  // Class name, then method name.
  OrderedMap<std::string, OrderedMap<std::string, Entry>> classes;
};

class GameModules : public Object {
 public:
  static GameModules& Current() { return engine::World::Current().Service<GameModules>(); }

  void Add(const std::string& name, GameModule module) { m_modules.try_emplace(name, std::move(module)); }
  const GameModule* Find(const std::string& name) const { return m_modules.Find(name); }

 private:
  OrderedMap<std::string, GameModule> m_modules;
};

}  // namespace emberwick::app
