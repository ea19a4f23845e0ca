// The daily and weekly goals of a role: the period under way, what the role did in it, the goals' rewards and the
// point chests. A day ends at local midnight and a week at the midnight that begins a Monday; a period that has
// ended gives way to the next at the role's first request after it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "simserver/progress_feed.h"

namespace emberwick::simserver {

// One daily or weekly goal of the period under way.
struct DBDailyGoal {
  int32_t CfgId = 0;
  int32_t Count = 0;
  int32_t Status = 0;  // 2 once its reward is taken.
};

// The goals of one type in the period under way, and its points.
struct DBDailyGoalSet {
  int32_t Type = 0;
  int64_t EndTime = 0;  // Milliseconds since 1970.
  int32_t Point = 0;
  std::vector<DBDailyGoal> Goals;
  std::vector<int32_t> ClaimedRewards;
};

}  // namespace emberwick::simserver

namespace emberwick::config {
struct CfgNeedItem;
}  // namespace emberwick::config

namespace emberwick::simserver {

class SRolePlayer;

namespace daily_goals {

inline constexpr int32_t kDaily = 1;
inline constexpr int32_t kWeekly = 2;
// Of a goal whose reward, or of a chest that, is taken. Anything else stays 0, met or not.
inline constexpr int32_t kClaimed = 2;

// The item that stands for the points of a goal type, or 0.
int32_t PointItem(int32_t type);

// When the period of the type that holds the local time `localTicks` ends, in milliseconds since 1970.
int64_t PeriodEnd(int32_t type, int64_t localTicks, int utcOffsetSeconds);

// The types that some goal row has, in ascending order.
std::vector<int32_t> Types(const SRolePlayer& player);

// The set of the type under way, or null for a type without goals.
DBDailyGoalSet* Set(SRolePlayer& player, int32_t type);

// Starts a new period for every type whose period has ended, or has never begun. Its goals count afresh (those that
// follow a state of the role start from it), its points are 0 and its chests closed. Gives the types turned.
std::vector<int32_t> Turn(SRolePlayer& player);

struct Moved {
  int32_t type = 0;
  int32_t cfgId = 0;
  int32_t count = 0;
};
// Counts the event for every goal not yet claimed; gives those whose count changed.
std::vector<Moved> Count(SRolePlayer& player, const ProgressEvent& event);

// Takes a goal's reward: its items go to the role and its point items to their sets. Gives the error code and fills
// `paid` with what was given.
int32_t Finish(SRolePlayer& player, int32_t type, int32_t cfgId, std::vector<config::CfgNeedItem>& paid);

// Opens a point chest.
int32_t TakePointReward(SRolePlayer& player, int32_t type, int32_t cfgId, std::vector<config::CfgNeedItem>& paid);

}  // namespace daily_goals

// What the role keeps under "DailyGoals".
std::vector<DBDailyGoalSet>& DailyGoalSets(SRolePlayer& player);

}  // namespace emberwick::simserver
