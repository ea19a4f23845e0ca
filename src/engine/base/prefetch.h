// Asking for memory ahead of a walk that would otherwise wait for it a cache line at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace emberwick {

// Calls `visit` with the start of every cache line that the `size` bytes from `start` touch.
template <class Visit>
void ForEachCacheLine(const void* start, size_t size, Visit&& visit) {
  constexpr uintptr_t kCacheLine = 64;
  const auto first = reinterpret_cast<uintptr_t>(start);
  for (uintptr_t line = first & ~(kCacheLine - 1); line < first + size; line += kCacheLine) {
    visit(reinterpret_cast<const void*>(line));
  }
}

// Asks for every cache line that the `size` bytes from `start` touch; the fetches overlap with whatever runs meanwhile.
inline void PrefetchBytes(const void* start, size_t size) {
  ForEachCacheLine(start, size, [](const void* line) { __builtin_prefetch(line); });
}

}  // namespace emberwick
