/*
 * Checks the boss dungeon: first its ladder of damage levels, then each boss against that ladder.
 * CheckBosses takes the last level's Damage as the highest, which holds only when the rising order
 * that CheckBossLevels asks for is kept. With no bosses configured, CheckBosses has nothing to
 * check, and the ladder may have any length.
 */
#include <fmt/core.h>

#include "config/generated/drops.h"
#include "config/generated/dungeons.h"
#include "config/generated/items.h"
#include "config/generated/monsters.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

constexpr int kBossMonster = 3;
constexpr size_t kFewestLevels = 5;

// A level's first drop is dropped in the battle and shown by its item's icon, so it is both.
void CheckBossLevels(const TableRules& rules) {
  const auto levels = rules.Tables().TbDailyCopyMapBossLevel().DataList();
  // Starting at 0 makes the first level need Damage above 0 too. Each level is then compared with
  // its direct neighbour, even after a failure: in 100, 50, 80 only the 50 is reported.
  int64_t before = 0;
  for (const auto& level : levels) {
    rules.Require(level.Damage > before, level, "Damage", "does not rise above the level before");
    rules.Require(level.StageDamage > 0, level, "StageDamage", "must be above 0");
    before = level.Damage;
    if (level.ShowRewards.empty()) continue;
    rules.RequireRef<config::TbItemBase>(level.ShowRewards.front().Id, level, "ShowRewards");
    rules.RequireRef<config::TbDropBase>(level.ShowRewards.front().Id, level, "ShowRewards");
  }
  const auto bosses = rules.Tables().TbDailyCopyMapBossBase().DataList();
  if (bosses.empty()) return;
  // The finding is placed on the first boss, since the level table may be empty and have no row to
  // carry it.
  rules.Require(levels.size() >= kFewestLevels, bosses.front(), "Id",
                fmt::format("a boss needs at least {} damage levels", kFewestLevels));
}

// The boss must outlast the last level: the run is a race for damage that the clock ends.
void CheckBosses(const TableRules& rules) {
  const config::Tables& tables = rules.Tables();
  const auto bosses = tables.TbDailyCopyMapBossBase().DataList();
  if (bosses.empty()) return;
  rules.Require(!tables.TbDailyCopyMapBossRank().DataList().empty(), bosses.front(), "Id",
                "the damage rank has no reward tiers");
  const auto levels = tables.TbDailyCopyMapBossLevel().DataList();
  // Without levels this is 0, so a boss then needs only some health.
  const int64_t lastDamage = levels.empty() ? 0 : levels.back().Damage;
  for (const auto& boss : bosses) {
    rules.RequireRef<config::TbDailyCopyMapBossBase>(boss.NextId, boss, "NextId");
    rules.Require(boss.DuringDay > 0, boss, "DuringDay", "must be at least one day");
    rules.Require(!boss.SkillCfg.empty(), boss, "SkillCfg", "shows no skill");
    const auto* monster = tables.TbMonsterBase().GetOrDefault(boss.MonsterId);
    rules.Require(monster != nullptr, boss, "MonsterId", "names no monster");
    // A missing monster has been reported by now, and the rules below would read through the null
    // pointer.
    if (!monster) continue;
    rules.Require(monster->MonsterType == kBossMonster, boss, "MonsterId", "is not a boss");
    // Equal isn't enough: with a last level at 5000 damage, a BaseHp of 5000 is reported and 5001
    // passes.
    rules.Require(monster->BaseHp > lastDamage, boss, "MonsterId",
                  fmt::format("falls before the last level's {} damage", lastDamage));
  }
}

}  // namespace

void CheckBossRules(const TableRules& rules) {
  CheckBossLevels(rules);
  CheckBosses(rules);
}

}  // namespace emberwick::content
