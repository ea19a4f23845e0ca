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
  // `seen` counts what earlier monkeys of the same journey have seen, as Tally does: a widget that has led to a panel
  // seldom seen is tapped sooner.
  Monkey(GameRun& run, Finger& finger, Shoot shoot = {}, const std::map<std::string, int>* seen = nullptr)
      : m_run(run), m_finger(finger), m_shoot(std::move(shoot)), m_seen(seen), m_random(run.Seed()) {}

  // Throws Failure where it finds no way on.
  void Play(double seconds, double mishapsPerHour);

  // How often each panel was opened, each scene and level entered, each kind of battle begun, a battle won or lost, a
  // purchase settled and a mishap lived through. A kind of battle counts as "battle:KIND", with the kinds
  // "main-level", "tutorial", "trial", "boss", "tower" and "activity".
  const std::map<std::string, int>& Tally() const { return m_tally; }
  // The templates of the panels that it has seen.
  const std::set<std::string>& Templates() const { return m_templates; }

 private:
  void Act();
  void TapAWidget();
  // True while no level of the campaign has been fought for long, and no other battle is on.
  bool IsWayDue() const;
  // True when it has turned the level map towards the open level, which lay out of sight.
  bool SeekOpenLevel();
  float Staleness(const engine::Node& widget);
  void Type();
  void Drag();
  void Pause();
  bool MayFightOn() const;
  Vec2 AnyPoint();

  // True when the scene, the open panels or the score have changed.
  bool LookAround();
  void NoteInnerPanels();
  void SufferMishap();
  // Throws Failure when the recharge total that the role was last told of differs from the one it had when the monkey
  // first met it, plus what the store has settled for it since, or when the store has settled an order twice.
  void CheckPurchases();
  // Once for each screen in each chapter and level, when it has had a moment to open.
  void TakeShots();

  GameRun& m_run;
  Finger& m_finger;
  Shoot m_shoot;
  const std::map<std::string, int>* m_seen;
  Random m_random;
  std::map<std::string, int> m_taps;
  std::map<std::string, int> m_tapsByKind;
  std::map<std::string, int> m_tally;
  std::set<std::string> m_templates;
  // The last panel that each widget's tap opened, and the widget tapped last.
  std::map<std::string, std::string> m_leadsTo;
  std::string m_lastTapped;

  std::string m_scene;
  std::vector<std::string> m_panels;
  int m_kills = 0;
  bool m_wasFighting = false;
  // Whether it means to see this scene's battle through.
  bool m_isEarnest = false;
  double m_movedOnAt = 0;
  // When it last fought a level of the campaign.
  double m_leveledAt = 0;
  // For each role met: its recharge total then, and how long the store's record was by then.
  std::map<int64_t, std::pair<int64_t, size_t>> m_firstMet;
  size_t m_notesChecked = 0;
  std::set<std::string> m_shots;
  std::string m_dueShot;
  double m_shotDueAt = 0;
};

}  // namespace emberwick::drive
