// The seven-day event on the server: its calendar, the tasks that a role holds, and how they count and are claimed.
// The rules that pay and answer are the live protocol's; this is what they share.
#pragma once

#include <cstdint>
#include <optional>

#include "config/generated/goals.h"
#include "protocol/live/events.h"
#include "simserver/progress_feed.h"

namespace emberwick::simserver {

// One task of the seven-day event that the role holds.
struct DBSevenDayTask {
  int32_t CfgId = 0;
  int32_t Status = 1;  // 1 held, 2 its reward taken.
  int32_t Progress = 0;
};

struct DBSevenDayData {
  int32_t FirstDay = 0;  // The event's day 1: local days since 1 January 1970; 0 before the role first enters.
  int32_t Point = 0;
  std::vector<DBSevenDayTask> Tasks;
  std::vector<int32_t> ClaimedPointRewards;
};

}  // namespace emberwick::simserver

namespace emberwick {
class Clock;
}  // namespace emberwick

namespace emberwick::simserver {

class SRolePlayer;

namespace seven_day {

inline constexpr int32_t kHeld = 1;
inline constexpr int32_t kClaimed = 2;
inline constexpr int64_t kSecondsPerDay = 24 * 3600;

// The event's days as the tables and the role's first day set them.
struct Calendar {
  int32_t firstDay = 0;  // Local day of day 1.
  int32_t maxDay = 0;    // The largest Day of the tasks.

  // 1 on the first day; beyond maxDay once the tasks have closed.
  int32_t Day(int32_t today) const { return today - firstDay + 1; }
  // Tasks count until the end of day maxDay; claims are taken for one day more.
  bool IsTaskOpen(int32_t today) const { return Day(today) <= maxDay; }
  bool IsClaimOpen(int32_t today) const { return Day(today) <= maxDay + 1; }
  // In UTC milliseconds since 1970, for a server whose local time is `utcOffsetSeconds` ahead of UTC.
  int64_t TaskEndMs(int utcOffsetSeconds) const;
  int64_t ClaimEndMs(int utcOffsetSeconds) const { return TaskEndMs(utcOffsetSeconds) + kSecondsPerDay * 1000; }
};

// The largest Day of the tasks, 0 without any.
int32_t MaxDay(const config::Tables& tables);

class SSevenDay {
 public:
  explicit SSevenDay(SRolePlayer& player);

  // At the role's first entry: day 1 is the local day of its creation (or today, for a role that has no name yet),
  // and every task that no other follows on from is taken on, counted as the role stands.
  void Start();
  Calendar GetCalendar() const;
  int32_t Today() const;

  // Everything, for a client that enters.
  live::S2C_GetSevenDayData AllData() const;
  // Counts what the role did into each held task, while the tasks are open, and pushes each count that moved.
  void Count(const ProgressEvent& event);

  // 0, or why the task's reward cannot be taken.
  int32_t CheckTaskClaim(int32_t cfgId) const;
  // Marks it taken and takes on the tasks that follow it. Returns the row, whose rewards the caller pays.
  const config::CfgSevenDayBase& ClaimTask(int32_t cfgId);
  int32_t CheckPointClaim(int32_t cfgId) const;
  const config::CfgSevenDayPointReward& ClaimPoint(int32_t cfgId);

  // The item that the point rewards name as their points, 0 without any.
  int32_t PointItem() const;
  // Adds to the points and pushes them.
  void AddPoints(int64_t amount);

  const DBSevenDayData& Data() const { return m_data; }

 private:
  DBSevenDayTask* Find(int32_t cfgId);
  const DBSevenDayTask* Find(int32_t cfgId) const;
  void TakeOn(const config::CfgSevenDayBase& row, bool pushes);

  SRolePlayer& m_player;
  DBSevenDayData& m_data;
};

}  // namespace seven_day

// What the role keeps under "SevenDay".
DBSevenDayData& SevenDayData(SRolePlayer& player);

}  // namespace emberwick::simserver
