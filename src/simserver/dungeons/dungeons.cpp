/*
 * Runs the tickets of the daily dungeons and the runs on their two ladders. Refill tops the
 * tickets up on a new local day, EnterLadder checks a level, spends tickets through SpendTickets
 * and fills in the Run, and WinLadder pays that Run once and raises the highest level won, which
 * HighestLevel reads to open the next. Progress and the refill day live in DungeonData, while the
 * tickets are items of the role. SpendTickets does not refill, so Refill has to run before it for
 * the day's tickets to count.
 */
#include "simserver/dungeons/dungeons.h"

#include <algorithm>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/dungeons.h"
#include "engine/base/clock.h"
#include "protocol/live/dungeons.h"
#include "protocol/live/error_code.h"
#include "simserver/local_calendar.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver::dungeons {
namespace {

using live::ErrorCode;

// Ties a dungeon to its ticket item and to the constant that holds its entry cost; Find and
// CopyOfTicket search the same table from either side.
struct Copy {
  int32_t copyId;
  int32_t ticket;
  int32_t costConstant;
};

constexpr Copy kCopies[] = {{kNaCopy, 91030001, config::constant::kNaEntryCost},
                            {kBossCopy, 91030002, config::constant::kBossEntryCost},
                            {kTowerCopy, 91030003, config::constant::kTowerEntryCost}};

const Copy* Find(int32_t copyId) {
  const auto copy = std::ranges::find(kCopies, copyId, &Copy::copyId);
  return copy == std::end(kCopies) ? nullptr : copy;
}

// The tickets that one entry costs: the second value of the dungeon's constant, 1 without one.
int32_t EntryCost(const SRolePlayer& player, const Copy& copy) {
  const auto* row = player.Tables().TbConstDefine().GetOrDefault(copy.costConstant);
  // A second value of 0 or less also falls back to 1, so an entry always costs a ticket.
  return row && row->ValueList.size() >= 2 && row->ValueList[1] > 0 ? row->ValueList[1] : 1;
}

// Gives a reference into the role's record, so writing to it changes the progress kept. Any id but
// kTowerCopy lands on NaWon; callers pass ladder ids only.
int32_t& Won(SRolePlayer& player, int32_t copyId) {
  DBDungeonData& data = DungeonData(player);
  return copyId == kTowerCopy ? data.TowerWon : data.NaWon;
}

template <class Table>
int32_t TopOf(const Table& table) {
  int32_t top = 0;
  // Takes the largest id, so the rows need not be in order; a table without rows gives 0.
  for (const auto& row : table.DataList()) top = std::max(top, row.Id);
  return top;
}

int32_t TopLevel(const SRolePlayer& player, int32_t copyId) {
  const config::Tables& tables = player.Tables();
  return copyId == kTowerCopy ? TopOf(tables.TbDailyCopyMapTowerLevel()) : TopOf(tables.TbDailyCopyMapNaLevel());
}

// Null means that the level does not exist, which EnterLadder uses as its check; a level that pays
// nothing gives an empty list instead. The pointer goes into the table's row.
const std::vector<config::CfgNeedItem>* LevelRewards(const SRolePlayer& player, int32_t copyId, int32_t levelId) {
  const config::Tables& tables = player.Tables();
  if (copyId == kTowerCopy) {
    const auto* row = tables.TbDailyCopyMapTowerLevel().GetOrDefault(levelId);
    return row ? &row->Rewards : nullptr;
  }
  const auto* row = tables.TbDailyCopyMapNaLevel().GetOrDefault(levelId);
  return row ? &row->Rewards : nullptr;
}

bool IsLadder(int32_t copyId) { return copyId == kNaCopy || copyId == kTowerCopy; }

}  // namespace

int32_t TicketItem(int32_t copyId) {
  const Copy* copy = Find(copyId);
  return copy ? copy->ticket : 0;
}

int32_t CopyOfTicket(int32_t itemId) {
  const auto copy = std::ranges::find(kCopies, itemId, &Copy::ticket);
  return copy == std::end(kCopies) ? 0 : copy->copyId;
}

int64_t NextRefreshTime(const SRolePlayer& player) {
  const Clock& clock = player.Context().clock;
  return PeriodEnd(false, clock.LocalTicks(), clock.UtcOffsetSeconds());
}

void Refill(SRolePlayer& player) {
  DBDungeonData& data = DungeonData(player);
  const int32_t today = LocalDay(player.Context().clock);
  if (data.TicketDay == today) return;
  data.TicketDay = today;
  for (const config::CfgDailyCopyMap& row : player.Tables().TbDailyCopyMapBase().DataList()) {
    const int32_t ticket = TicketItem(row.Id);
    const int64_t held = ticket ? player.GetItemNumber(ticket) : 0;
    // Adds only what is missing: with a row value of 3, a role holding 1 gets 2 more, and one
    // holding 5 gets none and loses none.
    if (ticket && held < row.Ticket) player.AddItem(ticket, static_cast<int32_t>(row.Ticket - held), false);
  }
}

int32_t HighestLevel(SRolePlayer& player, int32_t copyId) {
  // With 4 levels won of 10 this gives 5, with all 10 won it stays 10, and for an empty ladder the
  // minimum of 1 and 0 is 0.
  return std::min(Won(player, copyId) + 1, TopLevel(player, copyId));
}

int32_t SpendTickets(SRolePlayer& player, int32_t copyId) {
  const Copy* copy = Find(copyId);
  if (!copy || !player.Tables().TbDailyCopyMapBase().GetOrDefault(copyId)) return ErrorCode::ERR_DailyCopyMapNotFind;
  const int32_t cost = EntryCost(player, *copy);
  // The count is checked before anything is removed, so a refused entry leaves the tickets
  // untouched.
  if (player.GetItemNumber(copy->ticket) < cost) return ErrorCode::ERR_DailyCopyMapTicketNotEnough;
  player.RemoveItem(copy->ticket, cost);
  return ErrorCode::ERR_Success;
}

int32_t EnterLadder(SRolePlayer& player, int32_t copyId, int32_t levelId, Run& run) {
  if (!IsLadder(copyId) || !player.Tables().TbDailyCopyMapBase().GetOrDefault(copyId)) {
    return ErrorCode::ERR_DailyCopyMapNotFind;
  }
  if (!LevelRewards(player, copyId, levelId)) return ErrorCode::ERR_DailyCopyMapArgsError;
  // Lower levels stay open, so a level already won can be entered again.
  if (levelId > HighestLevel(player, copyId)) return ErrorCode::ERR_DailyCopyMapLevelUncomplate;
  // Spending comes last, after every check that can refuse the entry, so an error costs no ticket.
  // `run` is overwritten only on success; until then the earlier run stays.
  const int32_t error = SpendTickets(player, copyId);
  if (error != ErrorCode::ERR_Success) return error;
  run = {.copyId = copyId, .levelId = levelId};
  return ErrorCode::ERR_Success;
}

int32_t WinLadder(SRolePlayer& player, Run& run, std::vector<config::CfgNeedItem>& paid) {
  const std::vector<config::CfgNeedItem>* rewards =
      IsLadder(run.copyId) ? LevelRewards(player, run.copyId, run.levelId) : nullptr;
  if (!rewards || run.isOver) return kInvalidRequest;
  // Set before the payment, so that another report of the same run is refused above.
  run.isOver = true;
  for (const config::CfgNeedItem& reward : *rewards) {
    player.AddItem(reward.Id, reward.Num, reward.Bind > 0);
    paid.push_back(reward);
  }
  int32_t& won = Won(player, run.copyId);
  // The maximum keeps a replay from undoing progress: winning level 3 after level 7 leaves 7.
  won = std::max(won, run.levelId);
  player.Report(progress::DungeonRun{run.copyId, run.levelId});
  return ErrorCode::ERR_Success;
}

void PushTicket(SRolePlayer& player, int32_t copyId) {
  live::S2C_DailyCopyMapTicket push;
  push.set_copyid(copyId);
  // The role's count is 64 bits wide and the message's 32, so a larger count is sent as INT32_MAX
  // instead of wrapping.
  push.set_ticketcount(static_cast<int32_t>(std::min<int64_t>(player.GetItemNumber(TicketItem(copyId)), INT32_MAX)));
  player.Push(std::move(push));
}

namespace {

// The tickets are counters: the client hears of each change.
const CounterWatch kTicketWatch([](SRolePlayer& player, int32_t itemId) {
  // CopyOfTicket gives 0 for an item that is no ticket, and its change pushes nothing from here.
  if (const int32_t copyId = CopyOfTicket(itemId)) PushTicket(player, copyId);
});

}  // namespace

}  // namespace emberwick::simserver::dungeons

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBDungeonData, TicketDay, NaWon, TowerWon)

namespace {

const KeptRecord<DBDungeonData> kSection({.key = "Dungeons", .part = SavePart::Live, .place = 22});

}  // namespace

DBDungeonData& DungeonData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
