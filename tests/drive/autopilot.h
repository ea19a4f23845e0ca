// Plays a battle as a sensible newcomer would. It reads the scene, but acts through the joystick and taps alone.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drive/finger.h"
#include "engine/base/handle.h"

namespace emberwick::battle {
class SceneObjectBase;
}  // namespace emberwick::battle

namespace emberwick::drive {

class Autopilot {
 public:
  // Whether it spends the battle's coins: on chests, which bring heroes, and on towers. A thrifty one also leaves
  // the free chests alone.
  enum class Spending { Buys, Thrifty };

  Autopilot(GameRun& run, Finger& finger, Spending spending = Spending::Buys)
      : m_run(run), m_finger(finger), m_spending(spending) {}

  // Both return false when the time runs out first, and leave the finger lifted.
  bool PlayUntil(const std::function<bool()>& isDone, double seconds);
  // Then makes a choice that came up at the last moment, as a player would before looking away.
  void PlayFor(double seconds);
  // Stops for nothing on the way, and makes a card choice that comes up meanwhile.
  bool WalkTo(Vec3 place, double seconds);

 private:
  // Something to walk up to and stand at.
  struct Errand {
    Handle<battle::SceneObjectBase> object;
    float reach;
  };

  // True when it has tapped something.
  bool AnswerScreens();
  // Taps the best card on offer, if any, and lets a turn pass.
  bool ChooseCard();
  void Act();
  // True while it steps out of marked ground, or waits for a blow that is about to fall near it.
  bool Dodge();
  std::optional<Errand> ChooseErrand() const;
  // A gathering spot that it has stood at again and again, and that is still there, is left for good.
  void NoteFruitlessStay(const Errand& errand);
  void Steer(Vec3 place);
  void Halt();

  GameRun& m_run;
  Finger& m_finger;
  Spending m_spending;
  Vec2 m_stickCentre{0};
  std::optional<Errand> m_errand;
  // Decisions spent on the errand, and those of them spent standing at it.
  int m_errandTurns = 0;
  int m_standingTurns = 0;
  // Where it waits for a boss's blow to fall, out of its marked ground, and whether it is pacing a step beyond it.
  std::optional<Vec3> m_refuge;
  bool m_isPacing = false;
  Handle<battle::SceneObjectBase> m_lastStay;
  int m_fruitlessStays = 0;
  std::vector<Handle<battle::SceneObjectBase>> m_givenUp;
};

}  // namespace emberwick::drive
