// Plays a script of docs/journeys.md.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "drive/facts.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "engine/base/outline.h"

namespace emberwick::drive {

class Journey;

// A command throws Failure, or anything else, when it cannot do what its line says.
using Command = std::function<void(Journey& journey, const Outline& line)>;
// Something of the game's state that is not on screen. Scripts write @name or @name:argument.
using Probe = std::function<std::string(Journey& journey, const std::string& argument)>;

// Each file under commands/ adds its part; commands/vocabulary.cpp lists them.
struct Vocabulary {
  static const Vocabulary& Standard();

  template <class Read>
  void AddNumber(const std::string& name, Read read) {
    probes[name] = [read](Journey& journey, const std::string& argument) {
      return fmt::to_string(read(journey, argument));
    };
  }

  std::map<std::string, Command, std::less<>> commands;
  std::map<std::string, Probe, std::less<>> probes;
};

class Journey {
 public:
  Journey(uint64_t seed, std::filesystem::path shotFolder);

  // The folder of the project's journeys.
  static std::filesystem::path Folder();

  // Plays the script and quits the game. On a failure it leaves a screenshot, and returns what went wrong where.
  std::optional<std::string> Play(const std::filesystem::path& script);
  void RunFile(const std::filesystem::path& script);
  // Runs the lines beneath `block`.
  void RunLines(const Outline& block);

  GameRun& Run() { return m_run; }
  Finger& Hand() { return m_finger; }

  // A quoted text, a number, a held name, a @probe or a widget's text. Nothing when the widget is not shown.
  std::optional<std::string> Evaluate(const Outline::Token& token);
  void Hold(const std::string& name, std::string value) { m_held[name] = std::move(value); }
  // What the "census" command compares with.
  Facts& FirstCensus() { return m_firstCensus; }
  Leftovers& LeftoversOfVisits() { return m_leftovers; }
  // What every monkey of the journey has seen, added up.
  std::map<std::string, int>& MonkeyTally() { return m_monkeyTally; }
  std::set<std::string>& MonkeyTemplates() { return m_monkeyTemplates; }
  // Its name, or "changing".
  std::string SceneName() const;

  void Shoot(const std::string& name);
  // Of the last screenshot.
  int DrawCalls() const { return m_drawCalls; }

 private:
  std::string Report(const std::string& reason);

  GameRun m_run;
  Finger m_finger{m_run};
  std::filesystem::path m_shotFolder;
  std::map<std::string, std::string> m_held;
  Facts m_firstCensus;
  Leftovers m_leftovers;
  std::map<std::string, int> m_monkeyTally;
  std::set<std::string> m_monkeyTemplates;
  // The files and lines being run, outermost first.
  std::vector<std::pair<std::string, int>> m_places;
  int m_drawCalls = 0;
};

}  // namespace emberwick::drive
