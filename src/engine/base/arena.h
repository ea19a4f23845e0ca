// Where the memory of a crowd lives: side by side, in the order it was asked for, instead of all over the heap.
#pragma once

#include <atomic>
#include <cstddef>

namespace emberwick {

// A frame that walks hundreds of units reads a few pieces of each, and with those spread over the heap it mostly
// waits for memory: a line here and a page there for every piece. What the program allocates while a scope is open
// on a thread comes instead from slabs of one size each, cut in the order of asking from one range of large pages, so
// that a unit's pieces lie close together and beside the same pieces of the next unit. Outside a scope, and for what
// does not fit a slab, memory comes from the heap as before. A slot freed is kept by the thread that frees it, without
// a lock, for that thread's next request of its size; what a thread keeps beyond a few thousand slots of a size, and
// all it keeps when it ends, goes back to the slabs that every thread shares. Lifetimes stay their owners' own: the
// arena only says where the memory lies. Builds with the address sanitizer leave every allocation to the sanitizer's
// heap, which checks more.
class Arena {
 public:
  // Opens the arena on this thread for as long as it lives, when `open` holds. Scopes nest.
  class Scope {
   public:
    explicit Scope(bool open = true) : m_open(open) {
      if (m_open) ++s_openScopes;
    }
    ~Scope() {
      if (m_open) --s_openScopes;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    bool m_open;
  };

  // The largest request that a slab takes, and the strictest alignment.
  static constexpr size_t kLargestSlot = 1024;
  static constexpr size_t kStrictestAlignment = 64;
  // Address space only: a page costs memory once something is written to it.
  static constexpr size_t kReservedBytes = size_t{1} << 30;

  // Null when no scope is open on this thread, or the request does not fit a slab, or the arena is full.
  static void* Take(size_t size, size_t alignment);
  // Gives back a slot that Take gave. False, doing nothing, for memory from elsewhere.
  static bool Give(void* slot);
  // Asked by every hook that runs and every block that is freed.
  static bool Holds(const void* address) {
    const std::byte* base = s_base.load(std::memory_order_acquire);
    const auto* byte = static_cast<const std::byte*>(address);
    return base && byte >= base && byte < base + kReservedBytes;
  }

 private:
  friend class Slabs;

  // Set once, before the first slot is given: a slot's address reaches another thread only after that.
  static inline constinit std::atomic<std::byte*> s_base{nullptr};
  static inline constinit thread_local int s_openScopes = 0;
};

// A base that puts each object of a class in the arena wherever it is made: for small objects that a frame makes and
// frees by the hundred, each taking the slot that the last one freed on its thread left. Its parts are allocated where
// they would be.
struct InArena {
  static void* operator new(size_t size) {
    const Arena::Scope scope;
    return ::operator new(size);
  }
};

}  // namespace emberwick
