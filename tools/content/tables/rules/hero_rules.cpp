/*
 * Checks the hero tables, whose rows are tied together by ids built from numbers. A star row's id
 * is its quality times 100 plus the star, and a skill row's id its type times kLevelsPerSkill plus
 * the level. CheckStars and CheckSkills see that those runs have no gaps, and CheckHeroes that
 * each hero's quality and skills lead to existing rows. Formations are measured against the
 * largest team that the chest prices allow.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/heroes.h"
#include "config/shared_rules.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

// Star row 305 is star 5 of quality 3: dividing by this gives the quality, and the remainder gives
// the star.
constexpr int kStarsPerQuality = 100;
using config::kLevelsPerSkill;

constexpr int kConfiguredFormation = 1;

void CheckLevels(const TableRules& rules) {
  constexpr size_t kCostCells = 3;
  for (const auto& row : rules.Tables().TbHeroLevelAttribute().DataList()) {
    rules.Require(row.CostItems.size() <= kCostCells, row, "CostItems", "the hero screen shows three at most");
  }
}

void CheckStars(const TableRules& rules) {
  const config::TbHeroStarAttribute& stars = rules.Tables().TbHeroStarAttribute();
  for (const auto& row : stars.DataList()) {
    // A run begins at remainder 1, and any other row needs the one just before it: 303 needs 302.
    // A gap is reported on the row after it, and the order of rows doesn't matter.
    const bool follows = row.Id % kStarsPerQuality == 1 || stars.GetOrDefault(row.Id - 1);
    rules.Require(follows, row, "Id", "the stars of a quality must run from 1 without gaps");
  }
}

void CheckSkills(const TableRules& rules) {
  std::map<int, int> levelsSeen;
  for (const auto& row : rules.Tables().TbHeroSkill().DataList()) {
    // Widened before multiplying, so a large SkillType can't overflow int and match by accident.
    // Type 12 at level 3 gives 123.
    const int64_t key = int64_t{row.SkillType} * kLevelsPerSkill + row.Level;
    rules.Require(row.SkillId == key, row, "SkillId", "must be SkillType x 10 + Level");
    // The counter starts at 0 for each type and rises with each of its rows, so types may be
    // interleaved. After a gap the later rows fail too: in 0, 2, 3 both 2 and 3 are reported.
    rules.Require(row.Level == levelsSeen[row.SkillType]++, row, "Level", "a skill's rows must ascend from level 0");
  }
}

// Every skill that the hero can come to hold, star by star.
void CheckHeroSkills(const TableRules& rules, const config::CfgHeroBase& hero) {
  // A set, because many stars give the same skill level, and each skill then needs only one
  // lookup.
  std::set<int> skills;
  for (const int type : hero.SkillSlot) skills.insert(type * kLevelsPerSkill);
  for (const auto& star : rules.Tables().TbHeroStarAttribute().DataList()) {
    if (star.Id / kStarsPerQuality != hero.QualityType) continue;
    // Must come before the loop, which uses the star's slot number as an index into SkillSlot.
    if (star.SkillsLevel.size() > hero.SkillSlot.size()) {
      return rules.Require(false, hero, "SkillSlot", fmt::format("star row {} has levels for more slots", star.Id));
    }
    for (size_t slot = 0; slot < star.SkillsLevel.size(); ++slot) {
      // A slot of 0 holds no skill. Without the test, level 3 in such a slot would ask for skill
      // 3.
      if (hero.SkillSlot[slot] > 0) skills.insert(hero.SkillSlot[slot] * kLevelsPerSkill + star.SkillsLevel[slot]);
    }
  }
  for (const int skill : skills) rules.RequireRef<config::TbHeroSkill>(skill, hero, "SkillSlot");
}

void CheckHeroes(const TableRules& rules) {
  std::set<int> shards;
  for (const auto& hero : rules.Tables().TbHeroBase().DataList()) {
    // Asks only for the first star, such as 301 for quality 3. CheckStars covers the gaps after
    // it.
    rules.RequireRef<config::TbHeroStarAttribute>(hero.QualityType * kStarsPerQuality + 1, hero, "QualityType");
    const int shard = hero.NeedItem.Id;
    rules.Require(shard <= 0 || shards.insert(shard).second, hero, "NeedItem", "another hero has this shard");
    CheckHeroSkills(rules, hero);
  }
}

// A team grows for as long as a hero chest has a price for its size.
int LargestTeam(const config::Tables& tables) {
  const auto* prices = tables.TbConstDefine().GetOrDefault(config::constant::kHeroChestPrices);
  // The first hero needs no chest, hence the 1: three prices allow a team of four, and no price
  // row a team of one.
  return prices ? static_cast<int>(prices->ValueList.size()) + 1 : 1;
}

void CheckFormations(const TableRules& rules) {
  std::map<int, const config::CfgHeroFormation*> bySize;
  for (const auto& row : rules.Tables().TbHeroFormation().DataList()) {
    if (row.Type != kConfiguredFormation) continue;
    rules.Require(bySize.emplace(row.HeroNum, &row).second, row, "HeroNum", "another formation is for this team size");
    rules.Require(row.Value.size() >= row.HeroNum, row, "Value", "needs a place for each hero");
  }
  if (bySize.empty()) return;
  // The map is sorted by team size, so its last entry is the largest. Its row carries the findings
  // for sizes that have none.
  const auto& [largest, last] = *bySize.rbegin();
  // Covers both holes and a list that ends too soon: with formations for 1 and 3 and a largest
  // team of 4, sizes 2 and 4 are reported.
  for (int size = 1; size <= std::max(largest, LargestTeam(rules.Tables())); ++size) {
    rules.Require(bySize.contains(size), *last, "HeroNum", fmt::format("no formation is for a team of {}", size));
  }
}

}  // namespace

void CheckHeroRules(const TableRules& rules) {
  CheckLevels(rules);
  CheckStars(rules);
  CheckSkills(rules);
  CheckHeroes(rules);
  CheckFormations(rules);
}

}  // namespace emberwick::content
