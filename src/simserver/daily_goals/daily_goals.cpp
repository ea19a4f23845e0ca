/*
 * Keeps the goal sets of a role, one per goal type, and carries them from period to period. Turn
 * opens a set's period and fills it with goals from the table; Count then moves those goals as
 * progress events arrive, Finish pays a goal that is met, and TakePointReward opens a chest once
 * the set's points reach it. All of them work on the vector behind DailyGoalSets. Count, Finish
 * and TakePointReward do not look at EndTime, so Turn has to run before them for the period to be
 * the current one.
 */
#include "simserver/daily_goals/daily_goals.h"

#include <algorithm>

#include "config/generated/goals.h"
#include "engine/base/clock.h"
#include "protocol/live/error_code.h"
#include "simserver/local_calendar.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"
#include "simserver/targets/target_count.h"

namespace emberwick::simserver::daily_goals {
namespace {

using live::ErrorCode;

targets::Target TargetOf(const config::CfgDailyGoalBase& row) { return {row.TargetType, row.ParamsList}; }

// The pointer goes into set.Goals and holds only until that vector grows or is cleared.
DBDailyGoal* Goal(DBDailyGoalSet& set, int32_t cfgId) {
  const auto goal = std::ranges::find(set.Goals, cfgId, &DBDailyGoal::CfgId);
  return goal == set.Goals.end() ? nullptr : &*goal;
}

void StartPeriod(SRolePlayer& player, DBDailyGoalSet& set) {
  const Clock& clock = player.Context().clock;
  // Type is the one field kept from the old period: it decides the new end here and picks the rows
  // below.
  set.EndTime = PeriodEnd(set.Type, clock.LocalTicks(), clock.UtcOffsetSeconds());
  set.Point = 0;
  set.Goals.clear();
  set.ClaimedRewards.clear();
  for (const auto& row : player.Tables().TbDailyGoalBase().DataList()) {
    // The second test keeps an id from entering the set twice, should the table repeat it.
    if (row.Type != set.Type || Goal(set, row.Id)) continue;
    set.Goals.push_back({.CfgId = row.Id, .Count = targets::CountNow(TargetOf(row), player).value_or(0)});
  }
}

// Splits rewards by item id: the point item of a set the role has raises that set's Point,
// anything else goes to AddItem. The points may belong to another type than the goal paid, so a
// daily goal can feed the weekly set. `paid` lists both kinds and is appended to, not cleared.
void Pay(SRolePlayer& player, const std::vector<config::CfgNeedItem>& rewards, std::vector<config::CfgNeedItem>& paid) {
  for (const config::CfgNeedItem& reward : rewards) {
    paid.push_back(reward);
    const auto pointSet = std::ranges::find_if(
        DailyGoalSets(player), [&](const DBDailyGoalSet& set) { return PointItem(set.Type) == reward.Id; });
    if (pointSet != DailyGoalSets(player).end()) {
      pointSet->Point += reward.Num;
    } else {
      player.AddItem(reward.Id, reward.Num, reward.Bind > 0);
    }
  }
}

}  // namespace

int32_t PointItem(int32_t type) {
  constexpr int32_t kDailyPoints = 91020001;
  constexpr int32_t kWeeklyPoints = 91020002;
  return type == kDaily ? kDailyPoints : type == kWeekly ? kWeeklyPoints : 0;
}

int64_t PeriodEnd(int32_t type, int64_t localTicks, int utcOffsetSeconds) {
  // The qualified name matters: without it the call would find this very function, the bool
  // turning into a type, and recurse. Any type but kWeekly ends with the day.
  return simserver::PeriodEnd(type == kWeekly, localTicks, utcOffsetSeconds);
}

std::vector<int32_t> Types(const SRolePlayer& player) {
  const auto& rows = player.Tables().TbDailyGoalBase().DataList();
  std::vector<int32_t> types;
  types.reserve(rows.size());
  for (const auto& row : rows) types.push_back(row.Type);
  // unique drops only neighbours that are equal, hence the sort: 2, 1, 1 becomes 1, 1, 2 and then
  // 1, 2. Set's binary search needs the order too.
  std::ranges::sort(types);
  types.erase(std::ranges::unique(types).begin(), types.end());
  return types;
}

// A new set may move the others in memory, so a pointer or reference from an earlier call must not
// be used after this one.
DBDailyGoalSet* Set(SRolePlayer& player, int32_t type) {
  auto& sets = DailyGoalSets(player);
  const auto set = std::ranges::find(sets, type, &DBDailyGoalSet::Type);
  if (set != sets.end()) return &*set;
  if (!std::ranges::binary_search(Types(player), type)) return nullptr;
  // Its period has not begun: the next Turn begins it.
  return &sets.emplace_back(DBDailyGoalSet{.Type = type});
}

namespace {

// True when every type of the rows has a set whose period runs on, which is what a Turn finds on all but the first
// request of a period: it then has nothing to do.
bool RunsOn(SRolePlayer& player, int64_t now) {
  const auto& sets = DailyGoalSets(player);
  // A type without a set counts as ended, so that Turn goes on to create it.
  return std::ranges::all_of(player.Tables().TbDailyGoalBase().DataList(), [&](const config::CfgDailyGoalBase& row) {
    const auto set = std::ranges::find(sets, row.Type, &DBDailyGoalSet::Type);
    return set != sets.end() && set->EndTime > now;
  });
}

}  // namespace

std::vector<int32_t> Turn(SRolePlayer& player) {
  std::vector<int32_t> turned;
  const int64_t now = player.Context().clock.UtcMilliseconds();
  if (RunsOn(player, now)) return turned;
  for (const int32_t type : Types(player)) {
    // Never null here, since Set knows every type that Types gives.
    DBDailyGoalSet& set = *Set(player, type);
    // Types turn independently: on the first request of a Wednesday the daily set starts anew
    // while the weekly one keeps its goals and points. A period is over at EndTime itself, not
    // just after it.
    if (set.EndTime > now) continue;
    StartPeriod(player, set);
    turned.push_back(type);
  }
  return turned;
}

std::vector<Moved> Count(SRolePlayer& player, const ProgressEvent& event) {
  std::vector<Moved> moved;
  const auto& rows = player.Tables().TbDailyGoalBase();
  for (DBDailyGoalSet& set : DailyGoalSets(player)) {
    for (DBDailyGoal& goal : set.Goals) {
      // A claimed goal keeps the count at which it was paid.
      if (goal.Status == kClaimed) continue;
      const auto* row = rows.GetOrDefault(goal.CfgId);
      // A goal whose row is no longer in the table stays in the set but does not move.
      if (!row || !targets::Moves(row->TargetType, event)) continue;
      const std::optional<int32_t> count = targets::CountAfter(TargetOf(*row), goal.Count, event, player);
      if (!count || *count == goal.Count) continue;
      goal.Count = *count;
      moved.push_back({set.Type, goal.CfgId, goal.Count});
    }
  }
  return moved;
}

int32_t Finish(SRolePlayer& player, int32_t type, int32_t cfgId, std::vector<config::CfgNeedItem>& paid) {
  DBDailyGoalSet* set = Set(player, type);
  if (!set) return ErrorCode::ERR_DailyGoal_Type_Not_Exist;
  DBDailyGoal* goal = Goal(*set, cfgId);
  const auto* row = player.Tables().TbDailyGoalBase().GetOrDefault(cfgId);
  // The goal is sought in the set of the named type, so a weekly goal's id sent with the daily
  // type is refused here.
  if (!goal || !row) return kInvalidRequest;
  if (goal->Status == kClaimed) return ErrorCode::ERR_DailyGoal_TargetAlreadyFinish;
  if (goal->Count < TargetOf(*row).Goal()) return ErrorCode::ERR_DailyGoal_TargetNotComplated;
  // Marked before the payment, so that a second Finish in the period meets kClaimed and pays
  // nothing.
  goal->Status = kClaimed;
  Pay(player, row->Rewards, paid);
  return ErrorCode::ERR_Success;
}

int32_t TakePointReward(SRolePlayer& player, int32_t type, int32_t cfgId, std::vector<config::CfgNeedItem>& paid) {
  DBDailyGoalSet* set = Set(player, type);
  if (!set) return ErrorCode::ERR_DailyGoal_Type_Not_Exist;
  const auto* row = player.Tables().TbDailyGoalRewardBase().GetOrDefault(cfgId);
  if (!row || row->Type != type) return kInvalidRequest;
  if (std::ranges::count(set->ClaimedRewards, cfgId) > 0) return ErrorCode::ERR_DailyGoal_AlreadyGetPointReward;
  // Points are a threshold and are not spent: with 45 points, chests that need 20 and 40 both open
  // and the set still has 45.
  if (set->Point < row->Need) return ErrorCode::ERR_DailyGoal_GetPointReward_Not_Enough_Point;
  set->ClaimedRewards.push_back(cfgId);
  Pay(player, row->Rewards, paid);
  return ErrorCode::ERR_Success;
}

}  // namespace emberwick::simserver::daily_goals

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBDailyGoal, CfgId, Count, Status)
RECORD_FIELDS(DBDailyGoalSet, Type, EndTime, Point, Goals, ClaimedRewards)

namespace {

const KeptRecord<std::vector<DBDailyGoalSet>> kSection({.key = "DailyGoals", .part = SavePart::Live, .place = 11});

}  // namespace

std::vector<DBDailyGoalSet>& DailyGoalSets(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
