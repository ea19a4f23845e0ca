// What the benchmarks of long lists share: the slowest frame while a screen opens, and the mean frame while its list
// scrolls from end to end and back.
#pragma once

#include <algorithm>

#include "bench/benchmarks.h"
#include "drive/game_run.h"
#include "engine/ui/widgets/scroll_list.h"

namespace emberwick::bench {

inline double SlowestFrame(drive::GameRun& run, int frames) {
  double slowest = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const Stopwatch stopwatch;
    run.Step();
    slowest = std::max(slowest, stopwatch.Milliseconds());
  }
  return slowest;
}

// Throws unless the list scrolls and reaches its row `lastRow`.
inline double MeanScrollFrame(drive::GameRun& run, engine::ScrollList& list, int lastRow, int frames) {
  if (list.ScrollSize() <= 0) throw drive::Failure("the list does not scroll");
  const Stopwatch stopwatch;
  for (int frame = 0; frame < frames; ++frame) {
    const float along = static_cast<float>(frame % (frames / 2)) / static_cast<float>(frames / 2);
    list.SetScrollPosition(list.ScrollSize() * (frame < frames / 2 ? along : 1 - along));
    run.Step();
    if (frame == frames / 2 && !list.GetCellViewAtDataIndex(lastRow)) {
      throw drive::Failure("the list did not reach its end");
    }
  }
  return stopwatch.Milliseconds() / frames;
}

}  // namespace emberwick::bench
