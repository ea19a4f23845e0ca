/*
 * Checks the dungeons whose ids, screens and tickets are fixed in code, so that the tables agree
 * with them. CheckDungeonRules walks kDungeons, finds each one's row and compares it with the
 * fixed entry, then with the constant that sets its entry cost. Two of the dungeons also have a
 * ladder of levels, which CheckLadder judges. The boss dungeon's levels follow other rules, in
 * CheckBossRules.
 */
#include <fmt/core.h>

#include <string_view>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/dungeons.h"
#include "config/generated/items.h"
#include "content/tables/table_rules.h"

namespace emberwick::content {
namespace {

// The dungeons that the game knows by their ids, with their screens, tickets and ticket constants.
struct Dungeon {
  int id;
  std::string_view screen;
  int ticket;
  // Id of the TbConstDefine row whose ValueList must begin with the ticket above.
  int constant;
};

constexpr Dungeon kDungeons[] = {
    {1001, "UIDailyCopyMapNaPanel", 91030001, config::constant::kNaEntryCost},
    {1002, "UIDailyCopyMapBossPanel", 91030002, config::constant::kBossEntryCost},
    {1003, "UIDailyCopyMapTowerPanel", 91030003, config::constant::kTowerEntryCost},
};

constexpr size_t kFewestLevels = 5;

template <class Tb>
void CheckLadder(const TableRules& rules, const config::CfgDailyCopyMap& copy) {
  const auto levels = rules.Tables().Get<Tb>().DataList();
  // Reported on the dungeon's row, since an empty ladder has no row of its own.
  rules.Require(levels.size() >= kFewestLevels, copy, "Id",
                fmt::format("its ladder needs at least {} levels, and has {}", kFewestLevels, levels.size()));
  int strength = 0;
  for (const auto& level : levels) {
    rules.Require(!level.Rewards.empty(), level, "Rewards", "a level must pay something");
    // Equal strength is allowed, so 100, 100, 120 passes and 100, 90 does not. The test against 0
    // is needed as well, because strength starts at 0 and would let a first level of 0 through.
    rules.Require(level.AttributeMultiplier >= strength && level.AttributeMultiplier > 0, level, "AttributeMultiplier",
                  "a level's monsters may be no weaker than those of the level below");
    strength = level.AttributeMultiplier;
  }
}

}  // namespace

void CheckDungeonRules(const TableRules& rules) {
  const config::Tables& tables = rules.Tables();
  for (const Dungeon& dungeon : kDungeons) {
    rules.RequireRow<config::TbDailyCopyMapBase>(dungeon.id);
    const auto* copy = tables.TbDailyCopyMapBase().GetOrDefault(dungeon.id);
    // RequireRow has already dealt with a missing row, and all the rules below read from it.
    if (!copy) continue;
    rules.Require(copy->OpenUi == dungeon.screen, *copy, "OpenUi",
                  fmt::format("this dungeon's screen is {}", dungeon.screen));
    rules.Require(copy->UnlockId > 0, *copy, "UnlockId", "a dungeon must name its unlock");
    rules.Require(copy->Ticket > 0, *copy, "Ticket", "a day must refill at least one ticket");
    rules.RequireRef<config::TbItemBase>(dungeon.ticket, *copy, "Id");
    const auto* cost = tables.TbConstDefine().GetOrDefault(dungeon.constant);
    // The tests run from left to right, so a missing constant or an empty list fails the rule
    // before its first value is read. For dungeon 1001 that value must be 91030001.
    rules.Require(cost && !cost->ValueList.empty() && cost->ValueList[0] == dungeon.ticket, *copy, "Id",
                  fmt::format("constant {} must name ticket {} first", dungeon.constant, dungeon.ticket));
    if (dungeon.id == 1001) CheckLadder<config::TbDailyCopyMapNaLevel>(rules, *copy);
    if (dungeon.id == 1003) CheckLadder<config::TbDailyCopyMapTowerLevel>(rules, *copy);
  }
}

}  // namespace emberwick::content
