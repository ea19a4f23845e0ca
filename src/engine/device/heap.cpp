#include "engine/device/heap.h"

#include <malloc.h>

#include <memory>
#include <vector>

namespace emberwick::engine {

void WarmHeap(size_t bytes) {
  // Small enough to come from the heap proper, and not from a mapping that is given back when it is freed.
  constexpr size_t kBlockBytes = 64 << 10;
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * bytes));

  std::vector<std::unique_ptr<char[]>> blocks(bytes / kBlockBytes);
  for (auto& block : blocks) block = std::make_unique<char[]>(kBlockBytes);
}

}  // namespace emberwick::engine
