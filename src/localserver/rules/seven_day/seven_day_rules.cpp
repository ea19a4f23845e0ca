/*
 * Pays out the claims of the seven-day event, sends its board on entry and feeds it the role's
 * progress. A claim is checked on the board, then made there, and Pay divides the rewards it
 * returns between the role and the board. Each call builds its own board over the player.
 */
#include <span>

#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/live/events.h"
#include "simserver/seven_day/seven_day_board.h"

namespace emberwick::localserver {
namespace {

using simserver::seven_day::SSevenDay;

// The event's points are an item of the rewards that the board keeps as its own number; the rest go to the role, and
// the popup shows them all.
void Pay(SSevenDay& board, SRolePlayer& player, std::span<const config::CfgNeedItem> rewards) {
  const int32_t pointItem = board.PointItem();
  Loot shown;
  Loot given;
  int64_t points = 0;
  for (const config::CfgNeedItem& item : rewards) {
    shown.Add(item.Id, item.Num, item.Bind > 0);
    // With point item 50 and rewards of 10 of item 50 and 3 of item 7, the board gets 10 points,
    // the role gets 3 of item 7, and the popup shows both. A point item of 0 or less matches
    // nothing, so the role gets it all.
    if (pointItem > 0 && item.Id == pointItem) {
      points += item.Num;
    } else {
      given.Add(item.Id, item.Num, item.Bind > 0);
    }
  }
  given.GiveTo(player);
  if (points > 0) board.AddPoints(points);
  shown.PushPopup(player);
}

int32_t CompleteTask(Play& play, const live::C2S_SevenDayComplete& request) {
  SSevenDay board(play.player);
  if (const int32_t error = board.CheckTaskClaim(request.id())) return error;
  // ClaimTask has returned before Pay starts, so the claim is made before anything is granted.
  Pay(board, play.player, board.ClaimTask(request.id()).Rewards);
  return ErrorCode::ERR_Success;
}

int32_t ClaimPointReward(Play& play, const live::C2S_GetSevenDayPointReward& request,
                         live::S2C_GetSevenDayPointReward& reply) {
  SSevenDay board(play.player);
  // Set before the check, so a refused claim has it in the reply too; the id and status follow
  // only on success.
  reply.set_cfgid(request.cfgid());
  if (const int32_t error = board.CheckPointClaim(request.cfgid())) return error;
  Pay(board, play.player, board.ClaimPoint(request.cfgid()).Rewards);
  reply.set_id(request.cfgid());
  reply.set_status(simserver::seven_day::kClaimed);
  return ErrorCode::ERR_Success;
}

void EnterSevenDay(SRolePlayer& player) {
  SSevenDay board(player);
  // Starts the board first, so that the data pushed is that of a started event.
  board.Start();
  player.Push(board.AllData());
}

}  // namespace

void AddSevenDayService(ServiceBook& services) {
  // Has to stay the first statement: it may throw to put this service off, and nothing may be
  // registered by then.
  services.After({AddRoleService, AddHeroService});
  services.rules.Add(CompleteTask);
  services.rules.Add(ClaimPointReward);
  services.entry.push_back(EnterSevenDay);
  services.progress.Subscribe(
      [](SRolePlayer& player, const simserver::ProgressEvent& event) { SSevenDay(player).Count(event); });
}

}  // namespace emberwick::localserver
