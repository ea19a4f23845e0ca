#include "engine/scene/component_registry.h"

#include <stdexcept>

namespace emberwick::engine {

void ComponentRegistry::Add(std::string_view name, ComponentFactory factory) {
  if (m_factories.emplace(name, factory).first->second != factory) {
    throw std::logic_error("two components are registered as " + std::string(name));
  }
}

ComponentFactory ComponentRegistry::Find(std::string_view name) const {
  const auto found = m_factories.find(name);
  return found == m_factories.end() ? nullptr : found->second;
}

const std::string* ComponentRegistry::FindShorthand(std::string_view field) const {
  const auto found = m_shorthands.find(field);
  return found == m_shorthands.end() ? nullptr : &found->second;
}

}  // namespace emberwick::engine
