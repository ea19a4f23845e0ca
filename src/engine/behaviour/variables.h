// The named values that the tasks of one behaviour tree share with each other and with the tree's owner.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/values.h"

namespace emberwick::engine {

// A task's field that a tree may bind to one of its variables. Unbound, it holds a value of its own.
template <class T>
class Shared {
 public:
  Shared(T value = {}) : m_value(std::make_shared<T>(std::move(value))) {}

  const T& Value() const { return *m_value; }
  void SetValue(T value) { *m_value = std::move(value); }

 private:
  std::shared_ptr<T> m_value;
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

// A variable takes the type of its first use. Using it as another type throws ValueError.
class BehaviourVariables {
 public:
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
    if (!slot.shared.has_value()) {
      T value{};
      if (!slot.initial.empty()) ReadSpelling(slot.initial, value);
      slot.shared = Shared<T>(std::move(value));
    }
    const auto* shared = std::any_cast<Shared<T>>(&slot.shared);
    if (!shared) throw ValueError(name, "used with one type throughout");
    return *shared;
  }

 private:
  struct Slot {
    std::string initial;
    std::any shared;
  };

  std::map<std::string, Slot, std::less<>> m_slots;
};

}  // namespace emberwick::engine
