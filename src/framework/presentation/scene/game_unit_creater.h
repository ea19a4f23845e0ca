// Makes empty nodes that carry one component, chosen by type or by class name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// The component classes of one module, by name. Whoever registers one keeps it alive.
using Assembly = engine::ComponentRegistry;

class AssemblyMgr : public Singleton<AssemblyMgr> {
 public:
  // The first assembly of a name holds.
  void AddAssembly(std::string name, const Assembly* assembly) { m_dic.try_emplace(std::move(name), assembly); }
  // Null for an unknown name.
  const Assembly* GetAssembly(std::string_view name) const;

 private:
  std::map<std::string, const Assembly*, std::less<>> m_dic;
};

class GameUnitCreater {
 public:
  // Sets the game's own classes, as a rule the world's registry. The first that is not null holds, for this world.
  static void Init(const Assembly* assembly);
  static const Assembly* LogicAssembly();

  // Under `parent` from the start, which spares a move from the roots for a unit that lives beneath another.
  template <class T>
  static T* CreateGameUnit(engine::Node* parent = nullptr) {
    return engine::Node::Create("Node", parent)->AddComponent<T>();
  }
  // For an unknown class: an error line, null, and an empty node whose name says what went wrong.
  static engine::Component* CreateGameUnit(std::string_view componName);
};

}  // namespace emberwick::framework
