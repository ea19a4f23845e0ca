#include "config/level_loot.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/constant_ids.h"
#include "config/generated/constants.h"

namespace emberwick::config {
namespace {

struct ItemMost {
  int32_t Id = 0;
  int64_t Most = 0;
};
struct LevelMost {
  int32_t LevelId = 0;
  std::vector<ItemMost> Items;
};
struct LootFile {
  std::vector<LevelMost> Levels;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemMost, Id, Most)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelMost, LevelId, Items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LootFile, Levels)

}  // namespace

LevelLoot LevelLoot::Parse(std::string_view json) {
  LevelLoot loot;
  for (const LevelMost& level : nlohmann::json::parse(json).get<LootFile>().Levels) {
    auto& items = loot.Levels[level.LevelId];
    for (const ItemMost& item : level.Items) items[item.Id] = item.Most;
  }
  return loot;
}

std::string LevelLoot::ToJson() const {
  LootFile file;
  for (const auto& [levelId, items] : Levels) {
    LevelMost& level = file.Levels.emplace_back(LevelMost{.LevelId = levelId});
    for (const auto& [itemId, most] : items) level.Items.push_back({itemId, most});
  }
  return nlohmann::json(file).dump();
}

int64_t LevelLoot::Most(int32_t levelId, int32_t itemId) const {
  const auto level = Levels.find(levelId);
  if (level == Levels.end()) return 0;
  const auto item = level->second.find(itemId);
  return item == level->second.end() ? 0 : item->second;
}

bool IsKeptAfterBattle(const Tables& tables, const CfgItemBase& item) {
  const auto* keptTypes = tables.TbConstDefine().GetOrDefault(constant::kBattlePackageItemTypes);
  return keptTypes && item.IsFightTemp == 0 && std::ranges::count(keptTypes->ValueList, item.ItemType) > 0;
}

}  // namespace emberwick::config
