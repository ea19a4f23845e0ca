// Components by class name, for templates and for code that holds only a name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/scene/component.h"

namespace emberwick::engine {

// Each folder has one function that fills this: RegisterUIComponents(registry) and the like.
class ComponentRegistry {
 public:
  // Registers each class under its own name.
  template <class... T>
  void Add() {
    (Add(ShortTypeName<T>(), &MakeComponent<T>), ...);
  }
  // Throws when the name already stands for another class.
  void Add(std::string_view name, ComponentFactory factory);

  // Lets templates set these fields of T straight on a node's line, which adds T as the node's first component.
  template <class T>
  void AddShorthands(const std::vector<std::string_view>& fields) {
    for (const std::string_view field : fields) m_shorthands.emplace(field, ShortTypeName<T>());
  }

  // Null for an unknown name.
  ComponentFactory Find(std::string_view name) const;
  // The class that a shorthand belongs to, or null.
  const std::string* FindShorthand(std::string_view field) const;

 private:
  std::map<std::string, ComponentFactory, std::less<>> m_factories;
  std::map<std::string, std::string, std::less<>> m_shorthands;
};

}  // namespace emberwick::engine
