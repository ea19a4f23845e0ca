#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace emberwick {

const std::string& ShortTypeName(const std::type_info& type) {
  thread_local std::unordered_map<std::type_index, std::string> names;
  auto [entry, isNew] = names.try_emplace(type);
  if (isNew) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    const size_t scope = name.rfind("::", name.find('<'));
    entry->second = scope == name.npos ? name : name.substr(scope + 2);
  }
  return entry->second;
}

}  // namespace emberwick
