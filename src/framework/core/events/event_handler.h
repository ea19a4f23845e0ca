// Handlers and arguments of any types, matched with one another when an event is raised.
//
// What counts is the thing passed and not how it is passed: Item, const Item&, Item*, Handle<Item> and
// shared_ptr<Item> all mean "an Item", and every kind of text means std::string. A parameter also takes a class derived
// from its own, going by the type that the raise declares. Numbers must agree exactly: int, int64_t, float or bool.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"

namespace emberwick::framework {
namespace detail {

// How a T refers to the thing that it passes.
template <class T>
struct Passing {
  static_assert(!std::is_arithmetic_v<T> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                    std::is_same_v<T, float> || std::is_same_v<T, bool>,
                "an event's numbers are int, int64_t, float or bool: cast to the one that the event lists");
  using Thing = T;
  static const T* Address(const T& value) { return &value; }
  static T& From(T* thing, const std::shared_ptr<const void>&) {
    if (!thing) throw std::invalid_argument("null passed to a handler that needs an object");
    return *thing;
  }
};
template <class T>
struct Passing<T*> {
  using Thing = std::remove_const_t<T>;
  static const T* Address(const T* value) { return value; }
  static T* From(T* thing, const std::shared_ptr<const void>&) { return thing; }
};
template <class T>
struct Passing<Handle<T>> : Passing<T*> {
  static const T* Address(const Handle<T>& value) { return value.Peek(); }
};
template <class T>
struct Passing<std::shared_ptr<T>> : Passing<T*> {
  static const T* Address(const std::shared_ptr<T>& value) { return value.get(); }
  static std::shared_ptr<T> From(T* thing, const std::shared_ptr<const void>& share) {
    if (thing && !share) throw std::invalid_argument("the handler needs the event raised with a shared_ptr");
    return {share, thing};
  }
};
template <>
struct Passing<std::string_view> : Passing<std::string> {};

template <class Parameter>
using PassingOf = Passing<std::remove_cvref_t<Parameter>>;

// Numbers and texts are copied, so that a handler which changes their source does not change what later handlers get.
template <class T>
decltype(auto) Steadied(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_scalar_v<T>) {
    return T(value);
  } else {
    return value;
  }
}

}  // namespace detail

// One argument of a raise. It refers to the value and must not outlive it.
class EventArgument {
 public:
  template <class T, class Thing = typename detail::Passing<T>::Thing>
  explicit EventArgument(const T& value)
      : m_type(typeid(Thing)),
        m_thing(const_cast<Thing*>(detail::Passing<T>::Address(value))),
        m_throwPointer([](void* thing) { throw static_cast<Thing*>(thing); }) {
    if constexpr (std::is_convertible_v<T, std::shared_ptr<const void>>) m_share = value;
  }

  // Whether the argument is declared as a Thing or as a class derived from it.
  template <class Thing>
  bool As(Thing*& thing) const {
    if (m_type == typeid(Thing)) {
      thing = static_cast<Thing*>(m_thing);
      return true;
    }
    // Catching is the language's only run-time test of how two declared types are related.
    try {
      if constexpr (std::is_class_v<Thing>) m_throwPointer(m_thing);
    } catch (Thing* base) {
      thing = base;
      return true;
    } catch (void*) {
    }
    return false;
  }
  const std::shared_ptr<const void>& Share() const { return m_share; }

 private:
  std::type_index m_type;
  void* m_thing;
  void (*m_throwPointer)(void*);
  std::shared_ptr<const void> m_share;
};

// Written like a delegate: `{this, &Panel::OnCoins}` or `{this, [this](int64_t coins) { ... }}`.
class EventHandler {
 public:
  template <class... Params>
  EventHandler(Delegate<void(Params...)> delegate)
      : m_owner(delegate.Owner()),
        m_signature(typeid(void (*)(typename detail::PassingOf<Params>::Thing*...))),
        m_target(std::make_shared<Typed<Params...>>(std::move(delegate))) {}
  template <class Owner, class Class, class R, class... Params>
  EventHandler(Owner* owner, R (Class::*method)(Params...)) : EventHandler(Delegate<void(Params...)>(owner, method)) {}
  template <class Owner, class Class, class R, class... Params>
  EventHandler(Owner* owner, R (Class::*method)(Params...) const)
      : EventHandler(Delegate<void(Params...)>(owner, method)) {}
  template <class Lambda, class Call = decltype(&Lambda::operator())>
  EventHandler(const Object* owner, Lambda lambda)
      : EventHandler(DelegateFor(owner, std::move(lambda), static_cast<decltype(std::function(lambda))*>(nullptr))) {}

  const Lifeline& Owner() const { return m_owner; }
  bool HasParameters() const { return m_signature != typeid(void (*)()); }
  bool HasSignatureOf(const EventHandler& other) const { return m_signature == other.m_signature; }
  bool operator==(const EventHandler& other) const { return m_target->Equals(*other.m_target); }

  // Does nothing when the arguments do not fit.
  void Call(std::span<const EventArgument> arguments) const { m_target->Call(arguments); }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(std::span<const EventArgument> arguments) const = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class... Params>
  struct Typed final : Target {
    explicit Typed(Delegate<void(Params...)> delegate) : delegate(std::move(delegate)) {}

    void Call(std::span<const EventArgument> arguments) const override {
      if (arguments.size() == sizeof...(Params)) Unpack(arguments, std::index_sequence_for<Params...>());
    }
    template <size_t... I>
    void Unpack(std::span<const EventArgument> arguments, std::index_sequence<I...>) const {
      [[maybe_unused]] std::tuple<typename detail::PassingOf<Params>::Thing*...> things;
      if (!(arguments[I].As(std::get<I>(things)) && ...)) return;
      delegate(detail::PassingOf<Params>::From(std::get<I>(things), arguments[I].Share())...);
    }
    bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const Typed*>(&other);
      return same && same->delegate == delegate;
    }

    Delegate<void(Params...)> delegate;
  };

  template <class Lambda, class R, class... Params>
  static Delegate<void(Params...)> DelegateFor(const Object* owner, Lambda lambda, std::function<R(Params...)>*) {
    return {owner, std::move(lambda)};
  }

  Lifeline m_owner;
  std::type_index m_signature;
  std::shared_ptr<const Target> m_target;
};

}  // namespace emberwick::framework
