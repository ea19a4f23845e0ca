// A non-owning reference that is safe to keep across frames.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/base/object.h"

namespace emberwick {

class HandleError : public std::logic_error {
 public:
  explicit HandleError(bool freed)
      : std::logic_error(freed ? "use of a handle whose object was freed" : "use of an empty handle") {}
};

// Tests false once its object is dead. Using it works until the object is freed, and throws afterwards.
// T may be incomplete wherever a handle is only declared, copied or tested.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_object(object), m_life(object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Peek()) {}

  explicit operator bool() const { return m_life.IsAlive(); }

  // The object while it is alive, else null.
  T* Get() const { return m_life.IsAlive() ? m_object : nullptr; }
  // The object until it is freed, even when dead, else null.
  T* Peek() const { return m_life.IsFreed() ? nullptr : m_object; }

  T* operator->() const {
    T* object = Peek();
    if (!object) throw HandleError(m_life.IsFreed());
    return object;
  }
  T& operator*() const { return *operator->(); }

  void Reset() { *this = {}; }
  // Asks for the memory that testing the handle reads, ahead of a walk that will test it.
  void Prefetch() const { m_life.Prefetch(); }

  // Identity: two handles of one object stay equal after its death. Comparing with null asks whether it is gone.
  bool operator==(const Handle& other) const { return m_life == other.m_life; }
  bool operator==(const T* object) const { return object ? Peek() == object : !*this; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* m_object = nullptr;
  Lifeline m_life;
};

// A handle beside the address that it was made from, for lists of hundreds that are searched for one object: the search
// compares addresses and reads the handle of none but the one it finds.
template <class T>
struct AddressedHandle {
  Handle<T> handle;
  const T* address = nullptr;

  bool Is(const T* other) const { return address == other && handle == other; }
};

}  // namespace emberwick
