// Asking for memory ahead of a walk that would otherwise wait for it a cache line at a time.
#pragma once

#include <cstddef>

namespace emberwick {

// Asks for every cache line of the `size` bytes from `start`; the fetches overlap with whatever runs meanwhile.
inline void PrefetchBytes(const void* start, size_t size) {
  constexpr size_t kCacheLine = 64;
  const auto* bytes = static_cast<const char*>(start);
  for (size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

}  // namespace emberwick
