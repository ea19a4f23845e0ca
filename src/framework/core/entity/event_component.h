// Holds an entity's handlers. The entity adds it when first needed.
#pragma once

#include <algorithm>
#include <any>
#include <atomic>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/entity/component.h"

namespace emberwick::framework {

// A handler that throws ends the dispatch, and its error reaches the caller.
template <class Argument>
class HandlerList {
 public:
  using Handler = Delegate<void(Argument)>;

  HandlerList() = default;
  HandlerList(const HandlerList& other) : m_handlers(other.m_handlers) { s_held += m_handlers.size(); }
  HandlerList(HandlerList&& other) noexcept : m_handlers(std::exchange(other.m_handlers, {})) {}
  HandlerList& operator=(HandlerList other) noexcept {
    m_handlers.swap(other.m_handlers);
    return *this;
  }
  ~HandlerList() { s_held -= m_handlers.size(); }

  void Add(Handler handler) {
    s_held -= std::erase_if(m_handlers, [](const Handler& old) { return !old; });
    m_handlers.push_back(std::move(handler));
    ++s_held;
  }
  void Remove(const Handler& handler) {
    const auto first = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (first == m_handlers.end()) return;
    m_handlers.erase(first);
    --s_held;
  }
  void Call(Argument argument) const {
    for (const Handler& handler : std::vector(m_handlers)) handler(argument);
  }

  // False while no list of this kind holds a handler: then no entity has anyone to tell.
  static bool AnyHeld() { return s_held.load(std::memory_order_relaxed) != 0; }

 private:
  // The handlers held by all lists of this kind. A handler whose owner is gone counts until its list lets it go, so
  // the count may be too high, never too low.
  static inline std::atomic<size_t> s_held = 0;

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
  // False while no entity has a handler for E, which spares a publish the search for this component.
  template <class E>
  static bool AnyListens() {
    return HandlerList<const E&>::AnyHeld();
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
