/*
 * Drives a logged-in game frame by frame and times it from outside, so each figure covers the
 * whole step.
 */
#include "bench/list_frames.h"

#include <algorithm>

#include "bench/benchmarks.h"

namespace emberwick::bench {

void EnterAsKeeper(drive::GameRun& run, const std::string& account) {
  run.PrepareRole(account, {.name = "Ashby", .pastGuides = true});
  run.Boot();
  run.LogIn(account);
}

double SlowestFrame(drive::GameRun& run, int frames) {
  double slowest = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const Stopwatch stopwatch;
    run.Step();
    slowest = std::max(slowest, stopwatch.Milliseconds());
  }
  return slowest;
}

// The position follows the frame number. With 240 frames, frame 60 stands halfway down, frame 120
// at the very end and frame 180 halfway up again. At least two frames are needed, or the half
// would be zero.
double MeanScrollFrame(drive::GameRun& run, engine::ScrollList& list, int frames, int lastIndex) {
  if (list.ScrollSize() <= 0) throw drive::Failure("the list does not scroll");
  const int half = frames / 2;
  const Stopwatch stopwatch;
  for (int frame = 0; frame < frames; ++frame) {
    const float along = static_cast<float>(frame % half) / static_cast<float>(half);
    list.SetScrollPosition(list.ScrollSize() * (frame < half ? along : 1 - along));
    run.Step();
    // This is the one frame placed exactly at the end, and the step before it has let the list
    // build its cells there.
    if (frame == half && !list.GetCellViewAtDataIndex(lastIndex))
      throw drive::Failure("the list did not reach its end");
  }
  return stopwatch.Milliseconds() / frames;
}

}  // namespace emberwick::bench
