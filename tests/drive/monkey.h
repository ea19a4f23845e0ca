// A player who taps, drags and types at random, to find what no script thought of.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "drive/finger.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace emberwick::drive {

// It prefers the widgets that it has tapped least, which takes it through every screen, and in most battles it lends
// the joystick to the autopilot now and then, which takes it through the campaign.
class Monkey {
 public:
  // `shoot` takes a screenshot of that name.
  using Shoot = std::function<void(const std::string& name)>;
  Monkey(GameRun& run, Finger& finger, Shoot shoot = {})
      : m_run(run), m_finger(finger), m_shoot(std::move(shoot)), m_random(run.Seed()) {}

  // Throws Failure where it finds no way on.
  void Play(double seconds, double mishapsPerHour);

  // How often each panel was opened, each scene and level entered, a battle won or lost, and a mishap lived through.
  const std::map<std::string, int>& Tally() const { return m_tally; }

 private:
  void Act();
  void TapAWidget();
  float Staleness(const engine::Node& widget);
  void Type();
  void Drag();
  void Pause();
  bool MayFightOn() const;
  Vec2 AnyPoint();

  // True when the scene, the open panels or the score have changed.
  bool LookAround();
  void SufferMishap();
  // Once for each screen in each chapter and level, when it has had a moment to open.
  void TakeShots();

  GameRun& m_run;
  Finger& m_finger;
  Shoot m_shoot;
  Random m_random;
  std::map<std::string, int> m_taps;
  std::map<std::string, int> m_tapsByKind;
  std::map<std::string, int> m_tally;

  std::string m_scene;
  std::vector<std::string> m_panels;
  int m_kills = 0;
  bool m_wasFighting = false;
  // Whether it means to see this scene's battle through.
  bool m_isEarnest = false;
  double m_movedOnAt = 0;
  double m_foughtAt = 0;
  std::set<std::string> m_shots;
  std::string m_dueShot;
  double m_shotDueAt = 0;
};

}  // namespace emberwick::drive
