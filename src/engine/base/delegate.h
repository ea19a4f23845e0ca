// A comparable callback that falls silent once its owner is freed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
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
  Delegate(Owner* owner, Method method) : m_owner(owner), m_method(&MethodKind<Method>::kKind) {
    using Class = typename MethodKind<Method>::Class;
    static_assert(sizeof(Method) <= sizeof(m_methodBytes), "a method pointer fits in place");
    m_object = const_cast<void*>(static_cast<const void*>(static_cast<const Class*>(owner)));
    std::memcpy(m_methodBytes, &method, sizeof method);
  }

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
  explicit operator bool() const { return (m_method || m_target) && !m_owner.IsFreed(); }
  bool HasOwner() const { return !m_owner.IsEmpty(); }
  const Lifeline& Owner() const { return m_owner; }

  // Does nothing, and gives R's default, when empty or when the owner was freed. The target may overwrite or destroy
  // this delegate while it runs.
  R operator()(Args... args) const {
    if (!*this) return R();
    if (m_method) {
      // Copies, for the delegate may be gone by the time the method returns.
      void* const object = m_object;
      alignas(void*) std::byte method[sizeof m_methodBytes];
      std::memcpy(method, m_methodBytes, sizeof method);
      return m_method->call(object, method, std::forward<Args>(args)...);
    }
    const std::shared_ptr<Target> running = m_target;
    return running->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    if (m_method) {
      return m_method == other.m_method && m_object == other.m_object && m_owner == other.m_owner &&
             m_method->same(m_methodBytes, other.m_methodBytes);
    }
    return m_target == other.m_target && !other.m_method;
  }

 private:
  // What a delegate to a method keeps in place, without a target on the heap: the object, the method pointer's bytes,
  // and these, one set for each kind of method pointer.
  struct MethodCalls {
    R (*call)(void* object, const std::byte* method, Args&&... args);
    bool (*same)(const std::byte* method, const std::byte* other);
  };

  template <class Method>
  struct MethodKind;
  template <class Member, class Owner>
  struct MethodKind<Member Owner::*> {
    using Class = Owner;
    using Method = Member Owner::*;
    static Method Read(const std::byte* bytes) {
      Method method;
      std::memcpy(&method, bytes, sizeof method);
      return method;
    }
    static R Call(void* object, const std::byte* bytes, Args&&... args) {
      return static_cast<R>((static_cast<Owner*>(object)->*Read(bytes))(std::forward<Args>(args)...));
    }
    static bool Same(const std::byte* method, const std::byte* other) { return Read(method) == Read(other); }
    static constexpr MethodCalls kKind{&Call, &Same};
  };

  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args&&... args) = 0;
  };

  template <class Function>
  struct FunctionTarget final : Target {
    explicit FunctionTarget(Function function) : function(std::move(function)) {}
    R Call(Args&&... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    Function function;
  };

  Lifeline m_owner;
  // A method...
  const MethodCalls* m_method = nullptr;
  void* m_object = nullptr;
  alignas(void*) std::byte m_methodBytes[2 * sizeof(void*)] = {};
  // ...or a function.
  std::shared_ptr<Target> m_target;
};

}  // namespace emberwick
