// Keeps the operating system out of busy frames.
#pragma once

#include <cstddef>

namespace emberwick::engine {

// Makes sure that this much free heap is already backed by memory, and that the process keeps it. The first touch of
// a page is slow, and a frame in which hundreds of things are made would otherwise pay for hundreds of them.
void WarmHeap(size_t bytes);

}  // namespace emberwick::engine
