// The base of pools whose items are parked and brought back, such as scene objects.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/handle.h"

namespace emberwick::framework {

class IPool {
 public:
  virtual ~IPool() = default;
  virtual void Clear() {}
};

// T is an Object that something else owns.
template <class T>
class Pool : public IPool {
 public:
  // The item freed last, or a new one. Null when it could not be made, or was destroyed while it was parked.
  T* Spawn() {
    T* item = m_data.empty() ? Create() : Pop();
    if (item) Show(*item);
    return item;
  }
  // An item that is null, destroyed or already free is ignored.
  void Free(T* item) {
    if (!IsAlive(item) || std::ranges::any_of(m_data, [item](const auto& parked) { return parked.Is(item); })) return;
    m_data.push_back({item, item});
    Hide(*item);
  }
  size_t FreeCount() const { return m_data.size(); }

 protected:
  virtual T* Create() = 0;
  virtual void Hide(T& item) = 0;
  virtual void Show(T& item) = 0;

  T* Pop() {
    T* item = m_data.back().handle.Get();
    m_data.pop_back();
    // A blow on a crowd takes hundreds in a row, each a monster's work after the one before, and each parked long
    // enough to have gone cold: the next is asked for now.
    if (!m_data.empty()) {
      m_data.back().handle.Prefetch();
      __builtin_prefetch(m_data.back().address);
    }
    return item;
  }

 private:
  // Each with the address that it was parked by, so that finding one among hundreds reads no other item's handle.
  std::vector<AddressedHandle<T>> m_data;
};

}  // namespace emberwick::framework
