// The daily dungeons of a role: the tickets that each day refills, the two ladders and how far each is won, and the
// run entered last. The boss dungeon's periods and damage are its own.
#pragma once

#include <cstdint>
#include <vector>

#include "config/shared_rules.h"
#include "simserver/dungeons/boss_run.h"

namespace emberwick::simserver {

// The daily dungeons of a role; its tickets are counters.
struct DBDungeonData {
  int32_t TicketDay = 0;  // The local day, since 1 January 1970, of the last ticket refill.
  int32_t NaWon = 0;      // The highest level won on each ladder; 0 before the first win.
  int32_t TowerWon = 0;
};

}  // namespace emberwick::simserver

namespace emberwick::config {
struct CfgNeedItem;
}  // namespace emberwick::config

namespace emberwick::simserver {

class SRolePlayer;

namespace dungeons {

inline constexpr int32_t kNaCopy = config::daily_copy::kNa;
inline constexpr int32_t kBossCopy = config::daily_copy::kBoss;
inline constexpr int32_t kTowerCopy = config::daily_copy::kTower;

// The run that the role entered last, remembered until it is paid, left or replaced by another entry.
struct Run {
  int32_t copyId = 0;
  int32_t levelId = 0;  // The ladder level; 0 in the boss dungeon.
  // The boss run's own count of its hits; not started on a ladder.
  BossRun boss;
  bool isOver = false;
};

// The ticket item of a dungeon, or 0 for an unknown one; and the dungeon of a ticket item, or 0.
int32_t TicketItem(int32_t copyId);
int32_t CopyOfTicket(int32_t itemId);

// When the tickets are refilled next: the coming midnight of the server's zone, in milliseconds since 1970.
int64_t NextRefreshTime(const SRolePlayer& player);

// Once a local day, raises every dungeon's tickets to its row's ticket value; more than that are kept.
void Refill(SRolePlayer& player);

// The highest level of a ladder that may be picked: the one after the highest won, 1 for a new role, and never past
// the ladder's top. 0 for a ladder without levels.
int32_t HighestLevel(SRolePlayer& player, int32_t copyId);

// Checks the dungeon's tickets and spends those of an entry, which pushes the new count.
int32_t SpendTickets(SRolePlayer& player, int32_t copyId);

// Enters a ladder level: checks the dungeon, the level and the tickets, spends them and remembers the run.
int32_t EnterLadder(SRolePlayer& player, int32_t copyId, int32_t levelId, Run& run);

// A ladder run won: the level's rewards, given to the role and listed in `paid`; the next level opens. The run is
// forgotten, so a second report pays nothing.
int32_t WinLadder(SRolePlayer& player, Run& run, std::vector<config::CfgNeedItem>& paid);

// Tells the client how many tickets of the dungeon the role holds.
void PushTicket(SRolePlayer& player, int32_t copyId);

}  // namespace dungeons

// What the role keeps under "Dungeons".
DBDungeonData& DungeonData(SRolePlayer& player);

}  // namespace emberwick::simserver
