// The named values that the tasks of one behaviour tree share with each other and with the tree's owner.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/values.h"

namespace emberwick::engine {

// A task's field that a tree may bind to one of its variables. Unbound, it holds a value of its own, inside the task,
// so that a tick reads it from the task's own memory.
template <class T>
class Shared {
 public:
  Shared(T value = {}) : m_own(std::move(value)) {}

  // Bound to a value that outlives this field: its tree's variable.
  static Shared Bound(T& variable) {
    Shared shared;
    shared.m_bound = &variable;
    return shared;
  }

  const T& Value() const { return m_bound ? *m_bound : m_own; }
  void SetValue(T value) { (m_bound ? *m_bound : m_own) = std::move(value); }

 private:
  T m_own;
  T* m_bound = nullptr;
};

// Reads content into any type that has a spelling there.
template <class T>
void ReadSpelling(std::string_view text, T& value) {
  if constexpr (requires { ReadValue(text, value); }) {
    ReadValue(text, value);
  } else {
    throw ValueError(text, "allowed here: only the game can give this value");
  }
}

// A variable takes the type of its first use. Using it as another type throws ValueError. A variable's value stays at
// one address for as long as the variables do, which is what a bound field points to.
class BehaviourVariables {
 public:
  BehaviourVariables() = default;
  BehaviourVariables(const BehaviourVariables&) = delete;
  BehaviourVariables& operator=(const BehaviourVariables&) = delete;

  // `initial` is the spelling of the first value; empty for the type's default.
  void Define(std::string name, std::string initial = {}) {
    m_slots.try_emplace(std::move(name), Slot{std::move(initial)});
  }
  bool Defines(std::string_view name) const { return m_slots.contains(name); }

  // Defines the variable where the tree does not.
  template <class T>
  void Set(std::string_view name, T value) {
    Define(std::string(name));
    Get<T>(name).SetValue(std::move(value));
  }

  template <class T>
  void SetIfDefined(std::string_view name, T value) {
    if (Defines(name)) Get<T>(name).SetValue(std::move(value));
  }

  // Throws ValueError for a variable that is not defined.
  template <class T>
  Shared<T> Get(std::string_view name) {
    const auto found = m_slots.find(name);
    if (found == m_slots.end()) throw ValueError(name, "a variable of this tree");
    Slot& slot = found->second;
    if (!slot.value.has_value()) {
      T value{};
      if (!slot.initial.empty()) ReadSpelling(slot.initial, value);
      slot.value = std::move(value);
    }
    // The slot is never assigned again, so the value keeps its address.
    T* value = std::any_cast<T>(&slot.value);
    if (!value) throw ValueError(name, "used with one type throughout");
    return Shared<T>::Bound(*value);
  }

 private:
  struct Slot {
    std::string initial;
    std::any value;
  };

  // A map's entries never move.
  std::map<std::string, Slot, std::less<>> m_slots;
};

}  // namespace emberwick::engine
