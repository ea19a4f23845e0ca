// The record of a panel's template address, and the free list that such records come from.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/delegate.h"
#include "framework/core/singleton.h"

namespace emberwick::engine {
class Node;
}  // namespace emberwick::engine

namespace emberwick::framework {

class UIPoolManager : public Singleton<UIPoolManager> {
 public:
  // The newest free T, or a new one.
  template <class T>
  std::shared_ptr<T> GetPool() {
    auto& stack = m_pools[typeid(T)];
    if (stack.empty()) return std::make_shared<T>();
    auto object = std::static_pointer_cast<T>(std::move(stack.back()));
    stack.pop_back();
    return object;
  }

  template <class T>
  void Free(std::shared_ptr<T> object) {
    if (object) m_pools[typeid(T)].push_back(std::move(object));
  }

 private:
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> m_pools;
};

class UIAsset final : public std::enable_shared_from_this<UIAsset> {
 public:
  // Instantiates the template under `parent`; the callback gets null when that fails.
  void Load(engine::Node* parent, Delegate<void(engine::Node*)> callback) const;
  void Free();
  void Clear() { Free(); }

  std::string AssetName;
};

}  // namespace emberwick::framework
