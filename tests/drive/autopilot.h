// Plays a battle as a sensible player would. It reads the scene, but acts through the joystick and taps alone.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drive/finger.h"
#include "engine/base/handle.h"

namespace emberwick::battle {
class SceneNPC;
class SceneObjectBase;
}  // namespace emberwick::battle

namespace emberwick::engine {
class Node;
}  // namespace emberwick::engine

namespace emberwick::drive {

class Autopilot {
 public:
  // Whether it spends the battle's coins: on chests, which bring heroes, and on towers. A thrifty one also leaves
  // the free chests alone.
  enum class Spending { Buys, Thrifty };

  // A seasoned player takes in the whole scene and acts at once. A newcomer does the stages in the order the step bar
  // shows them, buys only what it passes, takes a moment over each new thing and each card, steps late out of a
  // boss's marks, and walks a wide arc to wherever it goes.
  enum class Manner { Seasoned, Newcomer };

  Autopilot(GameRun& run, Finger& finger, Spending spending = Spending::Buys, Manner manner = Manner::Seasoned)
      : m_run(run), m_finger(finger), m_spending(spending), m_manner(manner) {}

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
  bool IsLeftToGather(const battle::SceneNPC& npc) const;
  // What the current stage asks for, if it has something to walk up to.
  std::optional<Errand> StageErrand() const;
  // True while a newcomer is still taking in what it is about to tap.
  bool IsTakingIn(const engine::Node& widget);
  // A newcomer goes round by a point to one side of the straight way to a new errand.
  void ChooseDetour();
  // A gathering spot that it has stood at again and again, and that is still there, is left for good.
  void NoteFruitlessStay(const Errand& errand);
  void Steer(Vec3 place);
  void Halt();

  GameRun& m_run;
  Finger& m_finger;
  Spending m_spending;
  Manner m_manner;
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
  // A newcomer's slowness: the widget that it has been looking at, and for how many turns; the turns that it has
  // seen a boss wind up; those it has yet to stand before it sets off on a new errand.
  const engine::Node* m_beheld = nullptr;
  int m_beheldTurns = 0;
  int m_warnedTurns = 0;
  int m_musingTurns = 0;
  Handle<battle::SceneObjectBase> m_lastErrand;
  std::optional<Vec3> m_detour;
  bool m_detoursLeft = false;
};

}  // namespace emberwick::drive
