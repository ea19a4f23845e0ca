// The most of each item that one battle of a level, or of an activity, can give the team to take home, and the most
// kills of each monster that it can field. The content compiler works them out from the level's scene, waves and
// tables; the server holds a battle's reports against them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "config/generated/items.h"
#include "config/generated/tables.h"

namespace emberwick::config {

struct LevelLoot {
  // The address of the compiled file, among the JSON assets.
  static constexpr std::string_view kAddress = "level_loot";

  // Throws for text that is no such file.
  static LevelLoot Parse(std::string_view json);
  std::string ToJson() const;

  // A monster that a battle can field without end: one that revives, that a generator keeps alive or that something
  // coming back releases.
  static constexpr int64_t kEndless = INT64_MAX;

  // 0 for an item, or a level, that is not listed.
  int64_t Most(int32_t levelId, int32_t itemId) const;
  int64_t MostInActivity(int32_t activityId, int32_t itemId) const;
  // The same for the kills of a monster; kEndless for one without end.
  int64_t MostKills(int32_t levelId, int32_t monsterId) const;
  int64_t MostKillsInActivity(int32_t activityId, int32_t monsterId) const;

  // By level id, then by item id; only items that are taken home, and never 0.
  std::map<int32_t, std::map<int32_t, int64_t>> Levels;
  // The same by activity id.
  std::map<int32_t, std::map<int32_t, int64_t>> Activities;
  // By level id, then by monster id: the kills that one battle can field, never 0.
  std::map<int32_t, std::map<int32_t, int64_t>> LevelKills;
  // The same by activity id.
  std::map<int32_t, std::map<int32_t, int64_t>> ActivityKills;
};

// Whether a battle's item goes home with the team: of the types that constant 1029 lists, and not the battle's own.
bool IsKeptAfterBattle(const Tables& tables, const CfgItemBase& item);

}  // namespace emberwick::config
