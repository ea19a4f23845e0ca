/*
 * Runs a role's seven-day event on its saved record. Start fixes the first day and takes on the
 * tasks without a predecessor, Count moves held tasks as progress events arrive, and claiming a
 * task takes on those that follow it. Claims come in pairs: a Check method returns an error code
 * and changes nothing, and the matching Claim method relies on its success and looks at nothing
 * again. Changes made while the client already knows the event are pushed to it.
 */
#include "simserver/seven_day/seven_day_board.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "protocol/live/error_code.h"
#include "simserver/local_calendar.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/targets/target_count.h"

namespace emberwick::simserver::seven_day {
namespace {

using live::ErrorCode;

targets::Target TargetOf(const config::CfgSevenDayBase& row) { return {row.TargetType, row.ParamsList}; }

bool IsClaimed(const DBSevenDayData& data, int32_t rewardId) {
  return std::ranges::find(data.ClaimedPointRewards, rewardId) != data.ClaimedPointRewards.end();
}

}  // namespace

// The first day counts as day 1, so the end is the local midnight after day maxDay, turned into
// UTC. With firstDay 20000, maxDay 7 and an offset of 28800, day 20007 begins at 1728604800 local
// seconds, which gives 1728576000000 ms.
int64_t Calendar::TaskEndMs(int utcOffsetSeconds) const {
  return (int64_t{firstDay + maxDay} * kSecondsPerDay - utcOffsetSeconds) * 1000;
}

int32_t MaxDay(const config::Tables& tables) {
  int32_t most = 0;
  for (const auto& row : tables.TbSevenDayBase().DataList()) most = std::max<int32_t>(most, row.Day);
  return most;
}

SSevenDay::SSevenDay(SRolePlayer& player) : m_player(player), m_data(SevenDayData(player)) {}

int32_t SSevenDay::Today() const { return LocalDay(m_player.Context().clock); }

Calendar SSevenDay::GetCalendar() const { return {m_data.FirstDay, MaxDay(m_player.Tables())}; }

void SSevenDay::Start() {
  // FirstDay doubles as the mark that the event has started, so later calls change nothing.
  if (m_data.FirstDay > 0) return;
  const int64_t created = m_player.GetRoleData().CreateTime;
  // A role without a creation time starts its event today.
  m_data.FirstDay = created > 0 ? static_cast<int32_t>(created / kSecondsPerDay) : Today();
  for (const auto& row : m_player.Tables().TbSevenDayBase().DataList()) {
    if (row.PreId == 0) TakeOn(row, false);
  }
}

void SSevenDay::TakeOn(const config::CfgSevenDayBase& row, bool pushes) {
  // A row is taken on once, even if several tasks name it as their next; a claimed task stays
  // claimed.
  if (Find(row.Id)) return;
  const int32_t count = targets::CountNow(TargetOf(row), m_player).value_or(0);
  m_data.Tasks.push_back({.CfgId = row.Id, .Status = kHeld, .Progress = count});
  if (!pushes) return;
  live::S2C_SevenDayInfoAccept accept;
  accept.set_uniqueid(row.Id);
  accept.set_cfgid(row.Id);
  m_player.Push(std::move(accept));
  // The accept message carries no count, so a task that starts with progress needs a second
  // message.
  if (count == 0) return;
  live::S2C_SevenDayProgressUpdate progress;
  progress.set_id(row.Id);
  progress.set_cfgid(row.Id);
  progress.set_currentcount(count);
  progress.set_day(row.Day);
  m_player.Push(std::move(progress));
}

// Start must have run before: with FirstDay still 0, the end times would be counted from 1 January
// 1970.
live::S2C_GetSevenDayData SSevenDay::AllData() const {
  const Calendar calendar = GetCalendar();
  const int offset = m_player.Context().clock.UtcOffsetSeconds();
  live::S2C_GetSevenDayData data;
  data.set_endtime(calendar.TaskEndMs(offset));
  data.set_endgettime(calendar.ClaimEndMs(offset));
  data.set_point(m_data.Point);
  const auto& rows = m_player.Tables().TbSevenDayBase();
  for (const DBSevenDayTask& task : m_data.Tasks) {
    const auto* row = rows.GetOrDefault(task.CfgId);
    live::S2C_SevenDayInfo& info = *data.add_infolist();
    info.set_id(task.CfgId);
    // A task whose row is no longer in the table is still sent, with day 0.
    info.set_day(row ? row->Day : 0);
    info.set_cfgid(task.CfgId);
    info.set_status(task.Status);
    info.set_progress(task.Progress);
  }
  for (const auto& reward : m_player.Tables().TbSevenDayPointReward().DataList()) {
    const bool claimed = IsClaimed(m_data, reward.Id);
    live::S2C_SevenDayPointRewardInfo& info = *data.add_pointrewardlist();
    info.set_id(reward.Id);
    info.set_cfgid(reward.Id);
    info.set_status(claimed ? kClaimed : 0);
  }
  return data;
}

void SSevenDay::Count(const ProgressEvent& event) {
  // The first entry's login day is told before the entry data would start the event, which then carries the counts.
  const bool isTold = m_data.FirstDay > 0;
  Start();
  const auto& rows = m_player.Tables().TbSevenDayBase();
  // Most events move a task or two, if any: the calendar is read only once one of them may move.
  bool isOpen = false;
  // The loop holds references into Tasks, so nothing in it may add a task.
  for (DBSevenDayTask& task : m_data.Tasks) {
    if (task.Status != kHeld) continue;
    const auto* row = rows.GetOrDefault(task.CfgId);
    if (!row || !targets::Moves(row->TargetType, event)) continue;
    // The calendar is the same for every task, so once it is closed no other task can move either.
    if (!isOpen && !GetCalendar().IsTaskOpen(Today())) return;
    isOpen = true;
    // The task's day is not asked here: a task of day 5 already counts on day 2, and only its
    // claim has to wait.
    const std::optional<int32_t> count = targets::CountAfter(TargetOf(*row), task.Progress, event, m_player);
    if (!count || *count == task.Progress) continue;
    task.Progress = *count;
    if (!isTold) continue;
    live::S2C_SevenDayProgressUpdate update;
    update.set_id(task.CfgId);
    update.set_cfgid(task.CfgId);
    update.set_currentcount(task.Progress);
    update.set_day(row->Day);
    m_player.Push(std::move(update));
  }
}

// The order of the checks decides which error the client sees: a claimed task reports that even
// after the claim time has run out.
int32_t SSevenDay::CheckTaskClaim(int32_t cfgId) const {
  const auto* row = m_player.Tables().TbSevenDayBase().GetOrDefault(cfgId);
  if (!row) return ErrorCode::ERR_SevenDayGoalCfgNotFound;
  const DBSevenDayTask* task = Find(cfgId);
  if (!task) return ErrorCode::ERR_SevenDayInfoDataNotFound;
  if (task->Status == kClaimed) return ErrorCode::ERR_SevenDayGoalAlreadyCompleted;
  const Calendar calendar = GetCalendar();
  const int32_t today = Today();
  if (!calendar.IsClaimOpen(today)) return ErrorCode::ERR_SevenDayGetRewardTimeout;
  if (calendar.Day(today) < row->Day) return ErrorCode::ERR_SevenDayInfoDayError;
  if (task->Progress < TargetOf(*row).Goal()) return ErrorCode::ERR_SevenDayGoalConditionNotMet;
  return ErrorCode::ERR_Success;
}

const config::CfgSevenDayBase& SSevenDay::ClaimTask(int32_t cfgId) {
  const auto& rows = m_player.Tables().TbSevenDayBase();
  const config::CfgSevenDayBase& row = *rows.GetOrDefault(cfgId);
  // The status is set before the next tasks are taken on, because adding to Tasks can move its
  // elements and leave a pointer from Find dangling.
  Find(cfgId)->Status = kClaimed;
  for (const int next : row.NextId) {
    // Next ids that the table lacks are skipped.
    if (const auto* follow = rows.GetOrDefault(next)) TakeOn(*follow, true);
  }
  return row;
}

int32_t SSevenDay::CheckPointClaim(int32_t cfgId) const {
  const auto* row = m_player.Tables().TbSevenDayPointReward().GetOrDefault(cfgId);
  if (!row) return ErrorCode::ERR_SevenDayPointRewardNotFound;
  if (IsClaimed(m_data, cfgId)) return ErrorCode::ERR_SevenDayPointRewardAlreadyCompleted;
  if (!GetCalendar().IsClaimOpen(Today())) return ErrorCode::ERR_SevenDayGetRewardTimeout;
  // Need is a threshold and not a price, as claiming takes no points away: 50 points open both a
  // reward that needs 20 and one that needs 40.
  if (m_data.Point < row->Need) return ErrorCode::ERR_SevenDayPointRewardNotEnough;
  return ErrorCode::ERR_Success;
}

const config::CfgSevenDayPointReward& SSevenDay::ClaimPoint(int32_t cfgId) {
  // Added without a look for duplicates, which CheckPointClaim has to rule out first.
  m_data.ClaimedPointRewards.push_back(cfgId);
  return *m_player.Tables().TbSevenDayPointReward().GetOrDefault(cfgId);
}

// The first row that names an item decides for the whole event; 0 means that no row names one.
int32_t SSevenDay::PointItem() const {
  for (const auto& row : m_player.Tables().TbSevenDayPointReward().DataList()) {
    if (row.PointItem > 0) return row.PointItem;
  }
  return 0;
}

void SSevenDay::AddPoints(int64_t amount) {
  // The sum is made in 64 bits and clamped before it is narrowed: 2147483600 plus 100 stays at
  // 2147483647, and a negative amount stops at 0.
  m_data.Point = static_cast<int32_t>(std::clamp<int64_t>(m_data.Point + amount, 0, INT32_MAX));
  live::S2C_SevenDataPoint push;
  push.set_point(m_data.Point);
  m_player.Push(std::move(push));
}

// The pointer holds only until a task is added.
DBSevenDayTask* SSevenDay::Find(int32_t cfgId) {
  const auto task = std::ranges::find(m_data.Tasks, cfgId, &DBSevenDayTask::CfgId);
  return task == m_data.Tasks.end() ? nullptr : &*task;
}

// The cast is sound because the other Find changes nothing, and the result is const again.
const DBSevenDayTask* SSevenDay::Find(int32_t cfgId) const { return const_cast<SSevenDay*>(this)->Find(cfgId); }

}  // namespace emberwick::simserver::seven_day

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBSevenDayTask, CfgId, Status, Progress)
RECORD_FIELDS(DBSevenDayData, FirstDay, Point, Tasks, ClaimedPointRewards)

namespace {

// Key and place must be unique within the live part, or SaveSections::Add aborts the program at
// its start. Under another key, the records in existing files would no longer be found.
const KeptRecord<DBSevenDayData> kSection({.key = "SevenDay", .part = SavePart::Live, .place = 6});

}  // namespace

DBSevenDayData& SevenDayData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
