// Plays a battle as a sensible newcomer would. It reads the scene, but acts through the joystick and taps alone.
#pragma once

#include <functional>
#include <optional>

#include "drive/finger.h"
#include "engine/base/handle.h"

namespace emberwick::battle {
class SceneObjectBase;
}  // namespace emberwick::battle

namespace emberwick::drive {

class Autopilot {
 public:
  Autopilot(GameRun& run, Finger& finger) : m_run(run), m_finger(finger) {}

  // Both return false when the time runs out first, and leave the finger lifted.
  bool PlayUntil(const std::function<bool()>& isDone, double seconds);
  // Stops for nothing on the way.
  bool WalkTo(Vec3 place, double seconds);

 private:
  // Something to walk up to and stand at.
  struct Errand {
    Handle<battle::SceneObjectBase> object;
    float reach;
  };

  // True when it has tapped something.
  bool AnswerScreens();
  void Act();
  static std::optional<Errand> ChooseErrand();
  void Steer(Vec3 place);
  void Halt();

  GameRun& m_run;
  Finger& m_finger;
  Vec2 m_stickCentre{0};
  std::optional<Errand> m_errand;
  // Decisions spent on the errand, and those of them spent standing at it.
  int m_errandTurns = 0;
  int m_standingTurns = 0;
};

}  // namespace emberwick::drive
