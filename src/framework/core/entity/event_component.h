// Holds an entity's handlers. The entity adds it when first needed.
#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/core/entity/component.h"

namespace emberwick::framework {

// A handler that throws ends the dispatch, and its error reaches the caller.
template <class Argument>
class HandlerList {
 public:
  using Handler = Delegate<void(Argument)>;

  void Add(Handler handler) {
    std::erase_if(m_handlers, [](const Handler& old) { return !old; });
    m_handlers.push_back(std::move(handler));
  }
  void Remove(const Handler& handler) {
    const auto first = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (first != m_handlers.end()) m_handlers.erase(first);
  }
  void Call(Argument argument) const {
    for (const Handler& handler : std::vector(m_handlers)) handler(argument);
  }

 private:
  std::vector<Handler> m_handlers;
};

class EventComponent : public Component {
 public:
  bool DefaultEnable() const override { return false; }

  HandlerList<Entity*>& Named(std::string_view eventType) { return m_named[std::string(eventType)]; }
  template <class E>
  HandlerList<const E&>& Typed() {
    std::any& list = m_typed[&typeid(E)];
    if (!list.has_value()) list = HandlerList<const E&>();
    return std::any_cast<HandlerList<const E&>&>(list);
  }
  // Null while nobody ever listened for E: telling nobody makes no list.
  template <class E>
  const HandlerList<const E&>* FindTyped() const {
    const auto found = m_typed.find(&typeid(E));
    return found == m_typed.end() ? nullptr : std::any_cast<HandlerList<const E&>>(&found->second);
  }

 private:
  std::unordered_map<std::string, HandlerList<Entity*>> m_named;
  std::unordered_map<const std::type_info*, std::any> m_typed;
};

}  // namespace emberwick::framework
