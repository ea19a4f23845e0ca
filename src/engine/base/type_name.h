// Readable class names, for logs and for objects named after their class.
#pragma once

#include <string>
#include <typeinfo>

namespace emberwick {

// The class's name without its namespaces.
const std::string& ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace emberwick
