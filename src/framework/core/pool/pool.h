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
    AskAheadOfNext();
    return item;
  }

  // Asks for the memory beneath a free item, a level of pointers at a time from 0 up, each reading only what the one
  // before it asked for.
  virtual void AskAhead(const T& /*item*/, int /*level*/) const {}

 private:
  // A blow on a crowd takes hundreds in a row, each a monster's work after the one before, and each parked long enough
  // to have gone cold: so each take asks for the next few free items, one level further for each that stands nearer
  // to be taken, and the next is wholly at hand when its turn comes.
  static constexpr size_t kAheadLevels = 8;
  void AskAheadOfNext() const {
    const size_t ahead = std::min(m_data.size(), kAheadLevels);
    for (size_t i = 0; i < ahead; ++i) {
      const AddressedHandle<T>& parked = m_data[m_data.size() - 1 - i];
      const int level = static_cast<int>(kAheadLevels - 1 - i);
      if (level == 0) {
        parked.handle.Prefetch();
        __builtin_prefetch(parked.address);
      } else if (const T* item = parked.handle.Get()) {
        AskAhead(*item, level - 1);
      }
    }
  }

  // Each with the address that it was parked by, so that finding one among hundreds reads no other item's handle.
  std::vector<AddressedHandle<T>> m_data;
};

}  // namespace emberwick::framework
