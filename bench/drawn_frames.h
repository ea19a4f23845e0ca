// The drawn frames of a screen as a player meets them: the game's part of each, with its server in a process of its
// own, and the drawing that follows until the picture is on the window.
#pragma once

#include <string>
#include <vector>

#include "drive/game_run.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"

namespace emberwick::bench {

// A window of 540 x 960 on the display, whose frames are shown as a player's are: drawn, copied to the window and
// swapped. scripts/bench gives a machine without a display a virtual one.
engine::WindowOptions ShownWindow();

class DrawnFrames {
 public:
  DrawnFrames(drive::GameRun& run, engine::Window& window) : m_run(run), m_window(window) {}

  // Steps and draws one frame; returns its milliseconds.
  double Step();
  // Forgets the frames so far.
  void Restart();

  double SlowestMs() const { return m_slowestMs; }
  int MostDrawCalls() const { return m_mostDrawCalls; }
  // The pictures that these frames decoded, or waited for, themselves (see Texture::DecodesInFrames).
  int Decodes() const { return m_decodes; }
  // With EMBERWICK_BENCH_FRAMES set, every frame since the restart on stderr, under this title.
  void Print(const std::string& title) const;

 private:
  struct Frame {
    double gameMs;
    double drawMs;
    double drawCpuMs;  // Of every thread of the process, the software renderer's included.
    int drawCalls;
    int decodes;
  };

  drive::GameRun& m_run;
  engine::Window& m_window;
  std::vector<Frame> m_frames;
  double m_slowestMs = 0;
  int m_mostDrawCalls = 0;
  int m_decodes = 0;
};

}  // namespace emberwick::bench
