// The window and its OpenGL ES context, or the same context without a display.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"

namespace emberwick::engine {

// Its text is one line that is fit to show the player.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title{};
  int width = 0;  // 0 picks a portrait size that fits the desktop.
  int height = 0;
  bool offscreen = false;  // Shows nothing, needs no display, and leaves the Screen's size alone.
};

// Nothing else in the engine needs one: a program that never draws never makes it. One at a time; it may outlive
// worlds. The loop of a game is `while (window.PumpEvents()) { run the world's frame; window.Present(); }`.
class Window {
 public:
  // Throws GraphicsError when there is no window or context to be had.
  explicit Window(const WindowOptions& options);
  ~Window();
  // Throws as the constructor would when there is no display, without the time that starting OpenGL takes, so that a
  // program can do its other work first.
  static void RequireDisplay(const WindowOptions& options);

  // Moves the system's events to the Input queue and its size to the Screen. False once the player has closed it.
  bool PumpEvents();
  bool HasFocus() const;
  // Hands the address to the player's browser. Does nothing unless a window is on a display.
  static void OpenInBrowser(const std::string& url);

  // Draws every camera and shows the picture. Offscreen, it waits until the picture is finished.
  void Present();
  // Draws every camera at the Screen's size, with smooth edges, and returns the picture.
  Bitmap Capture();
  // Draws every camera as Present does, which a software renderer does without smooth edges, and returns the picture.
  Bitmap CapturePresented();
  // What the last Present or Capture took.
  int DrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace emberwick::engine
