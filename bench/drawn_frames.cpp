/*
 * Times whole frames of a running game in two parts, first the game's own step and then the
 * presenting of the window. Each step appends its figures to a list and folds them into running
 * maxima and a decode total, so the results need no pass over the list. Restart clears both
 * together, which keeps warm-up frames out of a measurement.
 */
#include "bench/drawn_frames.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>

#include "bench/benchmarks.h"

namespace emberwick::bench {
namespace {

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

engine::WindowOptions ShownWindow() { return {.title = "Emberwick", .width = 540, .height = 960}; }

double DrawnFrames::Step() {
  // The decode counter is never reset here, so the difference across both the game's step and the
  // drawing is this frame's share.
  const int64_t decodesBefore = engine::Texture::DecodesInFrames();
  const double gameMs = m_run.StepGameTimed();
  const double cpuBefore = ProcessCpuMs();
  const Stopwatch drawing;
  m_window.Present();
  const Frame frame{gameMs, drawing.Milliseconds(), ProcessCpuMs() - cpuBefore, m_window.DrawCalls(),
                    static_cast<int>(engine::Texture::DecodesInFrames() - decodesBefore)};
  m_frames.push_back(frame);
  // The two maxima may come from different frames.
  m_slowestMs = std::max(m_slowestMs, frame.gameMs + frame.drawMs);
  m_mostDrawCalls = std::max(m_mostDrawCalls, frame.drawCalls);
  m_decodes += frame.decodes;
  return frame.gameMs + frame.drawMs;
}

void DrawnFrames::Restart() {
  m_frames.clear();
  m_slowestMs = 0;
  m_mostDrawCalls = 0;
  m_decodes = 0;
}

void DrawnFrames::Print(const std::string& title) const {
  if (!std::getenv("EMBERWICK_BENCH_FRAMES")) return;
  for (size_t i = 0; i < m_frames.size(); ++i) {
    const Frame& frame = m_frames[i];
    fmt::print(stderr,
               "{} {:3}: game {:6.2f} ms, drawing {:6.2f} ms ({:6.2f} ms of processor), {} draw calls, {} pictures "
               "decoded\n",
               title, i, frame.gameMs, frame.drawMs, frame.drawCpuMs, frame.drawCalls, frame.decodes);
  }
}

}  // namespace emberwick::bench
