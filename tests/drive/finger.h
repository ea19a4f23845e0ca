// A player's finger and keyboard. Everything goes through the input queue and hit testing, as in a window.
#pragma once

#include <string>
#include <string_view>

#include "drive/game_run.h"
#include "engine/render/display/input.h"

namespace emberwick::drive {

class Finger {
 public:
  explicit Finger(GameRun& run) : m_run(run) {}

  // Waits a few seconds for the widget to be shown, uncovered and at rest. Throws Failure when it is not.
  Vec2 Aim(std::string_view path);
  void Tap(std::string_view path) { TapAt(Aim(path)); }

  // Points are screen pixels. Each of these runs at least one frame.
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  void MoveTo(Vec2 point, double seconds = 0);
  void Release();
  void Wheel(Vec2 point, float notches);
  void Type(const std::string& text);
  void PressKey(engine::Key key);

  bool IsDown() const { return m_down; }
  Vec2 Position() const { return m_position; }
  // Screen pixels for a length in the interface's design units.
  static Vec2 ToPixels(Vec2 designUnits);

 private:
  void Send(engine::InputEvent event);

  GameRun& m_run;
  Vec2 m_position{0};
  bool m_down = false;
};

}  // namespace emberwick::drive
