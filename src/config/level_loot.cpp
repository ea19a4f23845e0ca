/*
 * Converts the loot and kill limits between JSON and maps, and answers lookups in them. The file
 * holds lists of entries, while memory holds maps by battle and then by item or monster. All four
 * groups share the same two converters and the same lookup, so a change to one of those affects
 * levels, activities and kills alike. Whether an item is kept after a battle is decided
 * separately, from the config tables.
 */
#include "config/level_loot.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/constant_ids.h"
#include "config/generated/constants.h"

namespace emberwick::config {
namespace {

// In the kill lists, Id is a monster's and Most counts kills.
struct ItemMost {
  int32_t Id = 0;
  int64_t Most = 0;
};
struct LevelMost {
  int32_t LevelId = 0;
  std::vector<ItemMost> Items;
};
// An activity's list goes under its id, in the same form, and so do the kills, by monster id.
struct LootFile {
  std::vector<LevelMost> Levels;
  std::vector<LevelMost> Activities;
  std::vector<LevelMost> LevelKills;
  std::vector<LevelMost> ActivityKills;
};

// The member names are also the JSON keys, so renaming one changes the file format. A key missing
// from the text leaves the member at its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemMost, Id, Most)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelMost, LevelId, Items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LootFile, Levels, Activities, LevelKills, ActivityKills)

using ByBattle = std::map<int32_t, std::map<int32_t, int64_t>>;

ByBattle FromFile(const std::vector<LevelMost>& battles) {
  ByBattle loot;
  for (const LevelMost& battle : battles) {
    // Creates the entry even for a battle without items. A battle listed twice is merged, and for
    // a repeated item the later amount wins: 3 and then 5 leaves 5.
    auto& items = loot[battle.LevelId];
    for (const ItemMost& item : battle.Items) items[item.Id] = item.Most;
  }
  return loot;
}

std::vector<LevelMost> ToFile(const ByBattle& loot) {
  std::vector<LevelMost> battles;
  // The maps are walked in ascending order of id, so equal limits give equal lists however they
  // were filled.
  for (const auto& [battleId, items] : loot) {
    LevelMost& battle = battles.emplace_back(LevelMost{.LevelId = battleId});
    for (const auto& [itemId, most] : items) battle.Items.push_back({itemId, most});
  }
  return battles;
}

int64_t MostOf(const ByBattle& loot, int32_t battleId, int32_t itemId) {
  const auto battle = loot.find(battleId);
  // Looks up with find, since the map is const and an unlisted battle or item has to read as 0
  // without being added.
  if (battle == loot.end()) return 0;
  const auto item = battle->second.find(itemId);
  return item == battle->second.end() ? 0 : item->second;
}

}  // namespace

LevelLoot LevelLoot::Parse(std::string_view json) {
  const LootFile file = nlohmann::json::parse(json).get<LootFile>();
  return {.Levels = FromFile(file.Levels),
          .Activities = FromFile(file.Activities),
          .LevelKills = FromFile(file.LevelKills),
          .ActivityKills = FromFile(file.ActivityKills)};
}

std::string LevelLoot::ToJson() const {
  return nlohmann::json(LootFile{.Levels = ToFile(Levels),
                                 .Activities = ToFile(Activities),
                                 .LevelKills = ToFile(LevelKills),
                                 .ActivityKills = ToFile(ActivityKills)})
      .dump();
}

int64_t LevelLoot::Most(int32_t levelId, int32_t itemId) const { return MostOf(Levels, levelId, itemId); }

int64_t LevelLoot::MostInActivity(int32_t activityId, int32_t itemId) const {
  return MostOf(Activities, activityId, itemId);
}

int64_t LevelLoot::MostKills(int32_t levelId, int32_t monsterId) const {
  return MostOf(LevelKills, levelId, monsterId);
}

int64_t LevelLoot::MostKillsInActivity(int32_t activityId, int32_t monsterId) const {
  return MostOf(ActivityKills, activityId, monsterId);
}

bool IsKeptAfterBattle(const Tables& tables, const CfgItemBase& item) {
  const auto* keptTypes = tables.TbConstDefine().GetOrDefault(constant::kBattlePackageItemTypes);
  // Without the constant's row nothing is kept. Otherwise the item needs IsFightTemp at 0 as well
  // as a listed type.
  return keptTypes && item.IsFightTemp == 0 && std::ranges::count(keptTypes->ValueList, item.ItemType) > 0;
}

}  // namespace emberwick::config
