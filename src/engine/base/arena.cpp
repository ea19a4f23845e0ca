#include "engine/base/arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace emberwick {
namespace {

constexpr size_t kLargePage = size_t{2} << 20;
// Each run of slots holds one size, and is cut whole from the range when the slab of that size has no room left.
constexpr size_t kRunBytes = size_t{64} << 10;
constexpr size_t kRuns = Arena::kReservedBytes / kRunBytes;
constexpr size_t kGrain = 16;
constexpr size_t kSizes = Arena::kLargestSlot / kGrain;

struct FreeSlot {
  FreeSlot* next;
};

struct Slab {
  FreeSlot* free = nullptr;
  std::byte* next = nullptr;
  std::byte* end = nullptr;
};

// A list of free slots of one size, with its last slot, so that a whole list joins another in one step.
struct SlotList {
  FreeSlot* first = nullptr;
  FreeSlot* last = nullptr;
  uint32_t count = 0;
};

// What a thread has freed and not yet taken again. A crowd that leaves frees tens of thousands of slots in one frame,
// and each would otherwise wait on the lock that every thread shares. A thread keeps its slots for its own next
// requests; past kKeptSlots of one size the list goes back to the shared slab whole, under one lock, so that memory a
// thread only frees does not pile up there for good.
struct ThreadSlots {
  std::array<SlotList, kSizes> lists{};
  bool flushing = false;  // Its thread's end has been arranged to give the lists back.
  bool gone = false;      // They have been given back, and what the thread frees from now on goes straight back.
};

constexpr uint32_t kKeptSlots = 4096;

constinit thread_local ThreadSlots threadSlots;

}  // namespace

// Made before anything runs and never destroyed, since the heap's functions reach it from static destructors too; and
// nothing in it allocates, since it stands behind the allocation functions themselves.
class Slabs {
 public:
  constexpr Slabs() = default;

  void* Take(size_t size) {
    SlotList& kept = threadSlots.lists[size / kGrain - 1];
    if (FreeSlot* slot = kept.first) {
      kept.first = slot->next;
      --kept.count;
      return slot;
    }
    const std::lock_guard lock(m_mutex);
    if (!m_base && !std::exchange(m_reserving, true)) Reserve();
    if (!m_base) return nullptr;
    Slab& slab = m_slabs[size / kGrain - 1];
    if (FreeSlot* slot = slab.free) {
      slab.free = slot->next;
      return slot;
    }
    if (slab.end - slab.next < static_cast<ptrdiff_t>(size) && !CutRun(slab, size)) return nullptr;
    return std::exchange(slab.next, slab.next + size);
  }

  // A run's size is written before any slot of it is given out, so the thread that frees one reads it without a lock.
  void Give(void* slot) {
    const auto run = static_cast<size_t>(static_cast<std::byte*>(slot) - m_base) / kRunBytes;
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->next = nullptr;
    SlotList single{freed, freed, 1};
    if (threadSlots.gone) return Join(m_runSizes[run], single);
    if (!threadSlots.flushing) ArrangeFlush();
    SlotList& kept = threadSlots.lists[m_runSizes[run]];
    freed->next = kept.first;
    if (!kept.first) kept.last = freed;
    kept.first = freed;
    if (++kept.count > kKeptSlots) Join(m_runSizes[run], std::exchange(kept, {}));
  }

  // Gives back all that the thread kept, once it ends.
  void Flush() {
    for (size_t size = 0; size < kSizes; ++size) {
      if (threadSlots.lists[size].first) Join(size, std::exchange(threadSlots.lists[size], {}));
    }
    threadSlots.gone = true;
  }

 private:
  void Reserve() {
    void* range = mmap(nullptr, Arena::kReservedBytes + kLargePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) return;
    const uintptr_t start = (reinterpret_cast<uintptr_t>(range) + kLargePage - 1) & ~(kLargePage - 1);
    m_base = m_unused = reinterpret_cast<std::byte*>(start);
    // A walk over a thousand units then misses the address cache a few times, instead of once or more for each unit.
    // Without large pages the arena works the same.
    madvise(m_base, Arena::kReservedBytes, MADV_HUGEPAGE);
    Arena::s_base.store(m_base, std::memory_order_release);
  }

  void Join(size_t size, const SlotList& list) {
    const std::lock_guard lock(m_mutex);
    Slab& slab = m_slabs[size];
    list.last->next = slab.free;
    slab.free = list.first;
  }

  static void ArrangeFlush();

  bool CutRun(Slab& slab, size_t size) {
    if (m_unused == m_base + Arena::kReservedBytes) return false;
    std::byte* run = std::exchange(m_unused, m_unused + kRunBytes);
    m_runSizes[static_cast<size_t>(run - m_base) / kRunBytes] = static_cast<uint8_t>(size / kGrain - 1);
    slab.next = run;
    slab.end = run + kRunBytes;
    return true;
  }

  std::mutex m_mutex;
  std::byte* m_base = nullptr;
  std::byte* m_unused = nullptr;
  bool m_reserving = false;
  std::array<Slab, kSizes> m_slabs{};
  std::array<uint8_t, kRuns> m_runSizes{};
};

namespace {

constinit Slabs slabs;

// Its destructor runs as its thread ends, after which that thread's frees go straight back. Registering it allocates
// with the C library's own heap, never through the functions below.
struct ThreadEnd {
  ~ThreadEnd() { slabs.Flush(); }
};

}  // namespace

void Slabs::ArrangeFlush() {
  threadSlots.flushing = true;
  static thread_local ThreadEnd end;
  (void)end;
}

void* Arena::Take(size_t size, size_t alignment) {
  if (s_openScopes == 0 || size > kLargestSlot || alignment > kStrictestAlignment) return nullptr;
  // Slots are cut from the start of an aligned run, so a size that is a multiple of the alignment keeps it.
  const size_t step = alignment > kGrain ? alignment : kGrain;
  return slabs.Take(size == 0 ? step : (size + step - 1) / step * step);
}

bool Arena::Give(void* slot) {
  if (!Holds(slot)) return false;
  slabs.Give(slot);
  return true;
}

}  // namespace emberwick

// The program's allocation functions, which the arena stands behind. The sanitizer brings its own.
#if !__has_feature(address_sanitizer)
namespace {

using emberwick::Arena;

template <class Allocate>
void* TakeFromHeap(Allocate allocate) {
  for (;;) {
    if (void* memory = allocate()) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* Allocate(size_t size) {
  if (void* slot = Arena::Take(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__)) return slot;
  return TakeFromHeap([size] { return std::malloc(size == 0 ? 1 : size); });
}

void* Allocate(size_t size, std::align_val_t alignment) {
  const auto align = static_cast<size_t>(alignment);
  if (void* slot = Arena::Take(size, align)) return slot;
  return TakeFromHeap([size, align]() -> void* {
    void* memory = nullptr;
    const bool taken = posix_memalign(&memory, std::max(align, sizeof(void*)), size == 0 ? 1 : size) == 0;
    return taken ? memory : nullptr;
  });
}

template <class... Alignment>
void* AllocateOrNull(size_t size, Alignment... alignment) noexcept {
  try {
    return Allocate(size, alignment...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Free(void* memory) noexcept {
  if (memory && !Arena::Give(memory)) std::free(memory);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, std::align_val_t alignment) { return Allocate(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return Allocate(size, alignment); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, alignment);
}

void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, size_t) noexcept { Free(memory); }
void operator delete[](void* memory, size_t) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Free(memory); }
#endif
