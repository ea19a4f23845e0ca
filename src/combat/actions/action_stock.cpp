#include "combat/actions/action_stock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

// The sanitizer's header comes with its runtime, which a build without it need not have.
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace emberwick::combat {
namespace {

constexpr size_t kFirstSlab = 16;
constexpr size_t kLargestSlab = 512;

size_t RoundedUp(size_t size) {
  constexpr size_t kAlignment = alignof(std::max_align_t);
  return (size + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

ActionStock::ActionStock(size_t blockSize) : m_blockSize(RoundedUp(blockSize)), m_nextSlab(kFirstSlab) {}

ActionStock* ActionStock::Keep(ActionStock* stock) {
  // Where the leak checker still finds the stock of a thread that has ended.
  static std::mutex mutex;
  static auto* const kept = new std::vector<ActionStock*>;
  const std::lock_guard lock(mutex);
  kept->push_back(stock);
  return stock;
}

void ActionStock::Give(void* block) noexcept {
  // Every block that this stock cut has room here; one that another thread's stock cut may need more, and without
  // it stays where it lies, unused.
  if (m_spareCount == m_spareRoom && !Widen(std::max<size_t>(2 * m_spareRoom, kFirstSlab))) [[unlikely]]
    return;
  m_spare[m_spareCount++] = block;
  ASAN_POISON_MEMORY_REGION(block, m_blockSize);
}

bool ActionStock::Widen(size_t room) {
  auto** spare = static_cast<void**>(std::malloc(room * sizeof(void*)));
  if (!spare) return false;
  if (m_spareCount > 0) std::memcpy(spare, m_spare, m_spareCount * sizeof(void*));
  std::free(m_spare);
  m_spare = spare;
  m_spareRoom = room;
  return true;
}

void* ActionStock::Unpoison(void* block) const {
  ASAN_UNPOISON_MEMORY_REGION(block, m_blockSize);
  return block;
}

void ActionStock::Grow() {
  const size_t count = m_nextSlab;
  m_nextSlab = std::min(2 * m_nextSlab, kLargestSlab);
  // The list has room for every block that the stock cut, those taken included.
  if (m_spareRoom < m_cut + count && !Widen(m_cut + count)) throw std::bad_alloc();
  auto* slab = static_cast<std::byte*>(std::malloc(count * m_blockSize));
  if (!slab) throw std::bad_alloc();
  m_cut += count;
  // The slab's first block is taken first, and the next after it.
  for (size_t i = count; i-- > 0;) {
    m_spare[m_spareCount++] = slab + i * m_blockSize;
    ASAN_POISON_MEMORY_REGION(slab + i * m_blockSize, m_blockSize);
  }
}

}  // namespace emberwick::combat
