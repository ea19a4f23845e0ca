/*
 * Serves the daily goal lists, pays finished goals and point rewards, and pushes progress as
 * events arrive. The goals module keeps the state and decides each claim, while the code here
 * turns its results into live messages. Turn comes first wherever goals are listed or counted, so
 * that an ended period is replaced before its numbers are used. The two claim rules share one
 * path: note the points, let the module pay, then have Paid push the difference and the popup.
 */
#include <map>
#include <vector>

#include "config/generated/goals.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/live/daily_goals.h"
#include "simserver/daily_goals/daily_goals.h"

namespace emberwick::localserver {
namespace {

namespace goals = simserver::daily_goals;

// The client's id and config id are both filled from CfgId, so a goal is known by its table id
// alone; the pushes below do the same.
void FillGoal(const simserver::DBDailyGoal& goal, live::S2C_DailyGoalInfo& info) {
  info.set_id(goal.CfgId);
  info.set_cfgid(goal.CfgId);
  info.set_status(goal.Status);
  info.set_count(goal.Count);
}

void PushProgress(SRolePlayer& player, int32_t type, int32_t cfgId, int32_t count) {
  live::S2C_DailyGoalProgressUpdate update;
  update.set_id(cfgId);
  update.set_cfgid(cfgId);
  update.set_currentcount(count);
  update.set_type(type);
  player.Push(std::move(update));
}

// A new period: empty lists, which is what clears the client's met flags, and then where each goal starts.
void PushTurned(SRolePlayer& player, const std::vector<int32_t>& types) {
  for (const int32_t type : types) {
    // The dereference relies on `types` naming only sets that the role has, as those returned by
    // goals::Turn.
    const simserver::DBDailyGoalSet& set = *goals::Set(player, type);
    live::S2C_DailyGoalAllData data;
    live::S2C_DailyGoalData& entry = *data.add_goallist();
    entry.set_dailygoaltype(type);
    entry.set_point(set.Point);
    entry.set_endtime(set.EndTime);
    player.Push(std::move(data));
    // Sent after the empty list, which would otherwise wipe these counts.
    for (const simserver::DBDailyGoal& goal : set.Goals) PushProgress(player, type, goal.CfgId, goal.Count);
  }
}

void Turn(SRolePlayer& player) { PushTurned(player, goals::Turn(player)); }

int32_t SendAll(Play& play, const live::C2S_DailyGoalAllData&) {
  SRolePlayer& player = play.player;
  Turn(player);
  live::S2C_DailyGoalAllData data;
  for (const int32_t type : goals::Types(player)) {
    const simserver::DBDailyGoalSet& set = *goals::Set(player, type);
    live::S2C_DailyGoalData& entry = *data.add_goallist();
    entry.set_dailygoaltype(type);
    entry.set_point(set.Point);
    entry.set_endtime(set.EndTime);
    for (const simserver::DBDailyGoal& goal : set.Goals) FillGoal(goal, *entry.add_goalinfo());
    for (const auto& row : player.Tables().TbDailyGoalRewardBase().DataList()) {
      // The reward table holds the rows of all goal types together, so each list picks out its
      // own.
      if (row.Type != type) continue;
      live::S2C_DailyGoalRewardInfo& reward = *entry.add_rewardinfo();
      reward.set_id(row.Id);
      reward.set_cfgid(row.Id);
      // An unclaimed reward keeps the message's default status.
      if (std::ranges::count(set.ClaimedRewards, row.Id) > 0) reward.set_status(goals::kClaimed);
    }
  }
  player.Push(std::move(data));
  return kAnsweredByPush;
}

std::map<int32_t, int32_t> Points(SRolePlayer& player) {
  std::map<int32_t, int32_t> points;
  for (const auto& set : simserver::DailyGoalSets(player)) points[set.Type] = set.Point;
  return points;
}

// Pushes the points that changed since `before`, and shows what was paid.
void Paid(SRolePlayer& player, const std::map<int32_t, int32_t>& before, const std::vector<config::CfgNeedItem>& paid) {
  for (const auto& [type, point] : Points(player)) {
    // With 20 and 50 points before and 30 and 50 after, only the first type is pushed. `at` throws
    // for a type missing from `before`, so the claim in between must not add a set.
    if (before.at(type) == point) continue;
    live::S2C_DailyGoalPoint push;
    push.set_type(type);
    push.set_point(point);
    player.Push(std::move(push));
  }
  // The loot is only shown: GiveTo is not called, as the goals module has already paid these
  // items.
  Loot loot;
  loot.Add(paid);
  loot.PushPopup(player);
}

int32_t FinishGoal(Play& play, const live::C2S_DailyGoalFinish& request, live::S2C_DailyGoalFinish& reply) {
  SRolePlayer& player = play.player;
  // Filled before the claim is tried, so a refused reply also names its goal.
  reply.set_type(request.type());
  reply.set_cfgid(request.cfgid());
  reply.set_id(request.cfgid());
  // Has to be taken before Finish, which may change the points; a later copy would show no
  // difference.
  const auto before = Points(player);
  std::vector<config::CfgNeedItem> paid;
  const int32_t error = goals::Finish(player, request.type(), request.cfgid(), paid);
  if (error != ErrorCode::ERR_Success) return error;
  reply.set_status(goals::kClaimed);
  Paid(player, before, paid);
  return error;
}

int32_t TakePointReward(Play& play, const live::C2S_DailyGoalGetReward& request, live::S2C_DailyGoalGetReward&) {
  SRolePlayer& player = play.player;
  const auto before = Points(player);
  std::vector<config::CfgNeedItem> paid;
  const int32_t error = goals::TakePointReward(player, request.goaltype(), request.id(), paid);
  if (error != ErrorCode::ERR_Success) return error;
  // The reply is left unfilled, so the claimed status travels in this push, sent ahead of the
  // points and the popup.
  live::S2C_DailyGoalAchievementProgressUpdate update;
  update.set_type(request.goaltype());
  update.set_uniqueid(request.id());
  update.set_cfgid(request.id());
  update.set_status(goals::kClaimed);
  player.Push(std::move(update));
  Paid(player, before, paid);
  return error;
}

// One event can move several goals, of different types, and each one moved gets its own push. If
// the event is the first of a new period, Turn's empty lists go out before these counts.
void Count(SRolePlayer& player, const simserver::ProgressEvent& event) {
  Turn(player);
  for (const goals::Moved& moved : goals::Count(player, event)) {
    PushProgress(player, moved.type, moved.cfgId, moved.count);
  }
}

}  // namespace

// The daily and weekly goals and their point chests. A period that ended gives way to the next before any rule of
// the role runs, and before its next event counts.
void AddDailyGoalService(ServiceBook& services) {
  services.rules.Add(SendAll);
  services.rules.Add(FinishGoal);
  services.rules.Add(TakePointReward);
  services.beforeRules.push_back(Turn);
  services.progress.Subscribe(Count);
}

}  // namespace emberwick::localserver
