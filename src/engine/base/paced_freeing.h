// The frame loop's freeing of retired objects, which it spreads over frames when a frame retires very many.
#pragma once

#include <cstddef>

namespace emberwick {

// Frees the `most` objects that this thread retired first, and whatever their destructors retire, and leaves the rest
// waiting, in the same order, for the next call. True once none waits.
bool FreeRetiredUpTo(size_t most);

// How many objects this thread has retired that wait to be freed.
size_t RetiredWaiting();

}  // namespace emberwick
