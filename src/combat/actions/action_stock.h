// Where the actions that every hit makes and ends keep their memory.
#pragma once

#include <cstddef>

namespace emberwick::combat {

// Blocks of one size, cut from slabs that are never freed. A block given back waits, on the thread that gave it back,
// for the next action of its kind, so that a blow on a crowd takes the memory that the blows before it left rather
// than asking the heap twice for every unit it hits. Builds with the address sanitizer poison a block while it waits.
class ActionStock {
 public:
  ActionStock(const ActionStock&) = delete;
  ActionStock& operator=(const ActionStock&) = delete;

  // This thread's stock of blocks of the size.
  template <size_t kSize>
  static ActionStock& Of() {
    thread_local ActionStock* const stock = Keep(new ActionStock(kSize));
    return *stock;
  }

  void* Take() {
    if (m_spareCount == 0) Grow();
    return Unpoison(m_spare[--m_spareCount]);
  }
  void Give(void* block) noexcept;
  size_t BlockSize() const { return m_blockSize; }
  // Blocks that wait to be taken.
  size_t SpareCount() const { return m_spareCount; }

 private:
  explicit ActionStock(size_t blockSize);
  // A thread's stock outlives the thread, for an action that another thread frees late.
  static ActionStock* Keep(ActionStock* stock);
  [[gnu::noinline]] void Grow();
  // False, changing nothing, when there is no memory for it.
  [[gnu::noinline]] bool Widen(size_t room);
  void* Unpoison(void* block) const;

  size_t m_blockSize;
  // How many blocks the next slab holds: each slab is twice the one before, up to a limit.
  size_t m_nextSlab;
  void** m_spare = nullptr;
  size_t m_spareCount = 0;
  size_t m_spareRoom = 0;
  size_t m_cut = 0;
};

// A base that puts the memory of a final action in the stock of its size.
template <class Action>
class Stocked {
 public:
  static void* operator new(size_t size) {
    static_assert(alignof(Action) <= alignof(std::max_align_t));
    return size == sizeof(Action) ? ActionStock::Of<sizeof(Action)>().Take() : ::operator new(size);
  }
  static void operator delete(void* block, size_t size) {
    if (size == sizeof(Action)) return ActionStock::Of<sizeof(Action)>().Give(block);
    ::operator delete(block);
  }
};

}  // namespace emberwick::combat
