// Down-casts for lookups that run many times a frame.
#pragma once

#include <type_traits>
#include <typeinfo>

namespace emberwick {

// As dynamic_cast, but a class that nothing derives from is told by its type alone, without walking the bases. In
// one statically linked program a type has one name, so comparing the names' addresses is enough.
template <class T, class Base>
T* CastTo(Base* object) {
  if constexpr (std::is_final_v<std::remove_const_t<T>>) {
    return object && typeid(*object).name() == typeid(T).name() ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

}  // namespace emberwick
