// Puts a role at a given point of the game without playing there, for journeys and benchmarks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace emberwick::simserver {
class SRolePlayer;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

// What is left empty is left alone. Use with LocalServer::WithRole, before the login or during play.
struct RolePreset {
  struct Hero {
    int32_t cfgId = 0;
    int32_t level = 1;
    int32_t star = 1;
  };
  struct Item {
    int32_t itemId = 0;  // Currencies too.
    int32_t count = 0;
  };
  struct Level {
    int32_t chapterId = 0;
    int32_t levelId = 0;
  };

  // Nothing is paid for what it clears. Throws for an id that the tables do not have.
  void ApplyTo(simserver::SRolePlayer& player) const;

  std::string name;
  bool pastGuides = false;  // Every guide level and every tutorial group is done.
  // Heroes fill the battle group in this order. A role that enters with none gets the starting heroes.
  std::vector<Hero> heroes;
  std::vector<Item> items;
  int32_t finishedChapters = 0;  // Chapters 1 to this one are cleared and their rewards taken.
  std::vector<Level> clearedLevels;
};

}  // namespace emberwick::localserver
