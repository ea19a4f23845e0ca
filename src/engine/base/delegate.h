// A comparable callback that falls silent once its owner is freed.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/object.h"

namespace emberwick {

template <class Signature = void()>
class Delegate;

// Written `{this, &Panel::OnTap}` or `{this, [this, id] { Select(id); }}`. Two delegates are equal when they name the
// same method of the same owner, or when one is a copy of the other. A void delegate drops its target's result, so
// a method that returns a task can be a handler.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, Owner*, Args...>
  Delegate(Owner* owner, Method method)
      : m_owner(owner), m_target(std::make_shared<MethodTarget<Method>>(owner, method)) {}

  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) && std::is_invocable_r_v<R, Function&, Args...>
  Delegate(const Object* owner, Function function)
      : m_owner(owner), m_target(std::make_shared<FunctionTarget<Function>>(std::move(function))) {}

  // For callbacks that touch nothing that can go away.
  template <class Function>
  static Delegate Unowned(Function function) {
    return Delegate(static_cast<const Object*>(nullptr), std::move(function));
  }

  // Whether a call would reach anything.
  explicit operator bool() const { return m_target && !m_owner.IsFreed(); }
  bool HasOwner() const { return !m_owner.IsEmpty(); }
  const Lifeline& Owner() const { return m_owner; }

  // Does nothing, and gives R's default, when empty or when the owner was freed. The target may overwrite or destroy
  // this delegate while it runs.
  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<Target> running = m_target;
    return running->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    if (m_target == other.m_target) return true;
    return m_target && other.m_target && m_owner == other.m_owner && m_target->IsSameMethod(*other.m_target);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args&&... args) = 0;
    virtual bool IsSameMethod(const Target&) const { return false; }
  };

  template <class Method>
  struct MethodTarget;
  template <class Member, class Class>
  struct MethodTarget<Member Class::*> final : Target {
    MethodTarget(const Class* owner, Member Class::*method) : owner(const_cast<Class*>(owner)), method(method) {}
    R Call(Args&&... args) override { return static_cast<R>((owner->*method)(std::forward<Args>(args)...)); }
    bool IsSameMethod(const Target& other) const override {
      const auto* same = dynamic_cast<const MethodTarget*>(&other);
      return same && same->method == method;
    }
    Class* owner;
    Member Class::*method;
  };

  template <class Function>
  struct FunctionTarget final : Target {
    explicit FunctionTarget(Function function) : function(std::move(function)) {}
    R Call(Args&&... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    Function function;
  };

  Lifeline m_owner;
  std::shared_ptr<Target> m_target;
};

}  // namespace emberwick
