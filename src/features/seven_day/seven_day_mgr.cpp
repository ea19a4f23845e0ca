/*
 * Keeps the role's seven-day state: tasks, point rewards, points and the two deadlines.
 * BuildLocalData lays out the rewards and red dot paths from the config tables, and the server's
 * pushes then fill in tasks, points and times through the setters. Each change that can affect a
 * claim updates its red dot, and most also raise a game event for the screens. Claims are checked
 * here first and then sent through the dispatcher, whose replies come back through SetInfoStatus
 * and SetRewardStatus.
 */
#include "features/seven_day/seven_day_mgr.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "engine/base/format.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::seven_day {
namespace {

using framework::ClientTimeInfo;
using framework::EGameEventEnum;
using framework::GameEventController;

// Whole days of a span, truncated toward zero.
int32_t WholeDays(std::chrono::milliseconds span) {
  return static_cast<int32_t>(span.count() / std::chrono::milliseconds(std::chrono::days(1)).count());
}

std::string DayTabPath(int32_t day) { return Format("MAIN_UI_SEVENDAY|SEVENDAY_DAY_TAB_{0}", day); }

std::string TaskPath(int32_t day, int32_t id) {
  return Format("MAIN_UI_SEVENDAY|SEVENDAY_DAY_TAB_{0}|SEVENDAY_DAY_ITEM_{1}", day, id);
}

std::string PointRewardPath(int32_t id) { return Format("MAIN_UI_SEVENDAY|SEVENDAY_POINT_REWARD_ITEM_{0}", id); }

}  // namespace

int64_t SevenDayMgr::ServerNow() { return ClientTimeInfo::Instance().ServerNow(); }

// The times are in milliseconds. The result drops the fraction, so 1999 ms gives 1, and it is
// negative once the time has passed.
int32_t SevenDayMgr::SecondsTo(int64_t time) { return static_cast<int32_t>((time - ServerNow()) / 1000); }

void SevenDayMgr::Init() {
  // Init may run again without a Dispose between; the dispatcher is then left alone and only the
  // data is rebuilt.
  if (!m_hasDispatcher) {
    m_hasDispatcher = true;
    m_dispatcher.Init(this);
  }
  BuildLocalData();
}

void SevenDayMgr::OnLogout() {
  BuildLocalData();
  // The timers belong to the role that is leaving; left running, they would raise their end events
  // after the logout.
  m_timeTask.Stop();
  m_taskEndTask.Stop();
}

void SevenDayMgr::Dispose() {
  m_dispatcher.Dispose();
  m_hasDispatcher = false;
  m_timeTask.Stop();
  m_taskEndTask.Stop();
}

// Empties the role's state and rebuilds what the config alone can give. Tasks are not made here:
// they come with the server's push or an accept.
void SevenDayMgr::BuildLocalData() {
  // Tasks are shared pointers, so a screen may outlast the lists with one in hand; after Dispose
  // it reads the defaults of a task without a row.
  for (const auto& task : SevenDayInfos) task->Dispose();
  SevenDayInfos.clear();
  SevenDayInfosByDay.clear();
  SevenDayInfosById.clear();
  SevenDayPointRewardInfoDic.clear();
  SevenDayPointRewardInfos.clear();
  m_point = m_infoMaxDay = m_maxPoint = m_cfgMaxDay = 0;
  const auto& tables = config::ConfigureManager::CfgTable();
  for (const auto& row : tables.TbSevenDayBase().DataList()) {
    m_cfgMaxDay = std::max<int32_t>(m_cfgMaxDay, row.Day);
    m_infoMaxDay = std::max<int32_t>(m_infoMaxDay, row.Day);
    // The path maps are not cleared above. Paths depend only on the config ids, so an entry that
    // is already there is kept.
    RedDotDayTabDataDic.try_emplace(row.Day, DayTabPath(row.Day));
    RedDotDayItemDataDic.try_emplace(row.Id, TaskPath(row.Day, row.Id));
  }
  for (const auto& row : tables.TbSevenDayPointReward().DataList()) {
    auto reward = std::make_shared<SevenDayPointRewardInfo>();
    reward->Init(row);
    // A repeated id keeps its first row, and the list and the highest need are touched only for a
    // row that went in, so map and list hold the same rewards.
    if (SevenDayPointRewardInfoDic.try_emplace(row.Id, reward).second) {
      SevenDayPointRewardInfos.push_back(reward);
      m_maxPoint = std::max(m_maxPoint, reward->Need());
    }
    RedDotDayPointRewardDataDic.try_emplace(row.Id, PointRewardPath(row.Id));
  }
}

// Counts the event's days from 1. At two days and five hours after the begin time the span
// truncates to 2, which makes it day 3. The begin time is set by SetEndTime, so the result means
// nothing before that.
int32_t SevenDayMgr::Day() const {
  const framework::DateTime now = ClientTimeInfo::Instance().ToDateTime(ServerNow());
  return WholeDays(now - m_beginTime) + 1;
}

SevenDayInfoPtr SevenDayMgr::GetInfo(int32_t cfgId) const {
  const auto task = SevenDayInfosById.find(cfgId);
  return task == SevenDayInfosById.end() ? nullptr : task->second;
}

SevenDayInfoList& SevenDayMgr::GetInfoByDay(int32_t day) {
  static SevenDayInfoList none;
  const auto list = SevenDayInfosByDay.find(day);
  if (list != SevenDayInfosByDay.end()) return list->second;
  // The empty list is shared and handed out by mutable reference, so whatever an earlier caller
  // put in it is cleared first.
  none.clear();
  return none;
}

bool SevenDayMgr::IsComplete(int32_t cfgId) const {
  const SevenDayInfoPtr task = GetInfo(cfgId);
  return task && task->IsCompleted();
}

SevenDayPointRewardInfoPtr SevenDayMgr::GetPointRewardInfo(int32_t cfgId) const {
  const auto reward = SevenDayPointRewardInfoDic.find(cfgId);
  return reward == SevenDayPointRewardInfoDic.end() ? nullptr : reward->second;
}

// Returns 0 when the reward can be claimed, otherwise a reason that RequestPointReward turns into
// a tip: 1 claims are closed, 3 no such reward, 4 already taken, 5 too few points. The order
// matters, as the first reason that applies is the one shown.
int32_t SevenDayMgr::IsCanGetAchievementReward(int32_t cfgId) const {
  if (!IsCanGetReward()) return 1;
  const SevenDayPointRewardInfoPtr reward = GetPointRewardInfo(cfgId);
  if (!reward) return 3;
  if (reward->IsCompleted()) return 4;
  if (m_point < reward->Need()) return 5;
  return 0;
}

float SevenDayMgr::GetProgressPercent() const {
  // The maximum is the highest need of any reward and stays 0 when the table is empty. The result
  // is not capped: 150 points against a maximum of 100 give 1.5.
  return m_maxPoint == 0 ? 0.f : static_cast<float>(m_point) / static_cast<float>(m_maxPoint);
}

// Each check that fails shows its own tip and sends nothing. The task's status is not changed here
// but when the reply arrives.
void SevenDayMgr::RequestFinish(int32_t cfgId) {
  const SevenDayInfoPtr task = GetInfo(cfgId);
  if (!task) return game::ShowTipText(Format("Not Found SevenDayInfo:{0}", cfgId));
  if (!IsCanGetReward()) return game::ShowTip("sevenday_get_reward_end");
  if (task->IsCompleted()) return game::ShowTip("sevenday_get_reward_got");
  if (!task->IsCondition()) return game::ShowTip("ui_quest_not_complete");
  m_dispatcher.SendFinish(cfgId);
}

void SevenDayMgr::RequestPointReward(int32_t cfgId) {
  switch (IsCanGetAchievementReward(cfgId)) {
    case 0: m_dispatcher.SendRequestPointReward(cfgId); break;
    case 1: game::ShowTip("sevenday_get_reward_end"); break;
    case 3: game::ShowTipText(Format("找不到配置Id:{0}", cfgId)); break;
    case 4: game::ShowTip("sevenday_get_reward_got"); break;
    case 5: game::ShowTipText("活跃度不足，不能领取奖励"); break;
    default: break;
  }
}

void SevenDayMgr::SetPoint(int32_t point) {
  // Stored first, because both the listeners and IsCanOpen read the points back from the manager.
  m_point = point;
  GameEventController::Instance().OnEvent(EGameEventEnum::SevenDayPointUpdate);
  CalculateCanOpenPointReward();
}

void SevenDayMgr::CalculateCanOpenPointReward() {
  auto& dots = game::RedDotManager::Instance();
  for (const auto& reward : SevenDayPointRewardInfos) {
    const auto path = RedDotDayPointRewardDataDic.find(reward->CfgId);
    if (path != RedDotDayPointRewardDataDic.end()) dots.ChangeValue(path->second, reward->IsCanOpen() ? 1 : 0);
  }
}

void SevenDayMgr::SetEndTime(int64_t endTime) {
  m_endTime = endTime;
  m_endDTTime = ClientTimeInfo::Instance().ToDateTime(endTime);
  // The server sends only the end, so the begin is counted back by the highest day in the config:
  // with 7 days, a week before the end. BuildLocalData must therefore have run.
  m_beginTime = m_endDTTime - std::chrono::days(m_cfgMaxDay);
  // Nothing else marks the end of the tasks, so the lists are told when it comes.
  if (TaskLeftTime() > 0) m_taskEndTask.Start(TaskLeftTime(), {}, {this, &SevenDayMgr::OnTaskEnd});
}

void SevenDayMgr::SetGetRewardEndTime(int64_t endTime) {
  m_getRewardEndTime = endTime;
  m_getRewardEndDTTime = ClientTimeInfo::Instance().ToDateTime(endTime);
  if (TimeLeft() <= 0) return;
  // The data push can come more than once, so an earlier countdown is stopped before the new one
  // starts.
  m_timeTask.Stop();
  m_timeTask.Start(TimeLeft(), {}, {this, &SevenDayMgr::OnEnd});
}

void SevenDayMgr::OnTaskEnd() { GameEventController::Instance().OnEvent(EGameEventEnum::SevenDayTaskEnd); }

void SevenDayMgr::OnEnd() { GameEventController::Instance().OnEvent(EGameEventEnum::SevenDayEnd); }

void SevenDayMgr::AddSevenDayInfo(const SevenDayInfoPtr& task) {
  const int32_t id = task->CfgId();
  if (const SevenDayInfoPtr held = GetInfo(id); held && held != task) {
    // A second data push without a logout between: the task keeps its place and takes the new count and status.
    held->SetData(task->Progress, task->Status);
    // The new object is dropped; the lists and anyone holding the old pointer go on with the same
    // task.
    task->Dispose();
    return UpdateTaskRedDot(*held);
  }
  // The three containers share one object, so a change made through any of them is seen in all. A
  // task must go into all three, since lookups by id and by day use different ones.
  SevenDayInfos.push_back(task);
  SevenDayInfosByDay[task->Day()].push_back(task);
  SevenDayInfosById[id] = task;
  if (id == 0 && m_infoMaxDay <= 0) m_infoMaxDay = 1;
  m_infoMaxDay = std::max(m_infoMaxDay, task->Day());
  UpdateTaskRedDot(*task);
}

// Lit when the task's day has come, its condition is met and it is not yet claimed. A day 3 task
// that is already met on day 2 stays dark.
void SevenDayMgr::UpdateTaskRedDot(const SevenDayInfo& task) {
  const auto path = RedDotDayItemDataDic.find(task.CfgId());
  if (path == RedDotDayItemDataDic.end()) return;
  const bool lit = Day() >= task.Day() && !task.IsCompleted() && task.IsCondition();
  game::RedDotManager::Instance().ChangeValue(path->second, lit ? 1 : 0);
}

// The first argument, the server's unique id, is not used; tasks are known by config id alone.
void SevenDayMgr::Accept(int64_t, int32_t cfgId) {
  constexpr int32_t kAccepted = static_cast<int32_t>(ESevenDayStatus::Accepted);
  if (const SevenDayInfoPtr held = GetInfo(cfgId)) {
    // A task already held changes only its status and keeps its count.
    held->Status = kAccepted;
  } else {
    const auto* row = config::ConfigureManager::CfgTable().TbSevenDayBase().GetOrDefault(cfgId);
    if (!row) return game::ShowTipText(Format("Not Found SevenDayInfo:{0}", cfgId));
    auto task = std::make_shared<SevenDayInfo>();
    task->Init(row);
    task->Status = kAccepted;
    AddSevenDayInfo(task);
  }
  // Raised for a held task and a new one alike, after the state is in place.
  GameEventController::Instance().OnEvent(EGameEventEnum::SevenDayDataUpdate, cfgId);
}

void SevenDayMgr::UpdateInfoProcess(int32_t cfgId, int32_t count) {
  const SevenDayInfoPtr task = GetInfo(cfgId);
  // Progress for a task not held is dropped without a tip; only an accept or the data push adds
  // tasks.
  if (!task) return;
  task->SetProgress(count);
  GameEventController::Instance().OnEvent(EGameEventEnum::SevenDayInfoProgressUpdate, cfgId, count);
  UpdateTaskRedDot(*task);
}

// Raises no event itself; SendFinish does that after calling it.
void SevenDayMgr::SetInfoStatus(int32_t cfgId, int32_t status) {
  const SevenDayInfoPtr task = GetInfo(cfgId);
  if (!task) return;
  task->Status = status;
  UpdateTaskRedDot(*task);
}

void SevenDayMgr::SetRewardStatus(int32_t cfgId, int32_t status) {
  const SevenDayPointRewardInfoPtr reward = GetPointRewardInfo(cfgId);
  if (!reward) return;
  reward->SetData(status);
  GameEventController::Instance().OnEvent(EGameEventEnum::SevenDayRewardUpdate);
  const auto path = RedDotDayPointRewardDataDic.find(cfgId);
  if (path != RedDotDayPointRewardDataDic.end()) {
    // Only this reward's dot can have changed, so the others are left alone; a change of points
    // refreshes them all.
    game::RedDotManager::Instance().ChangeValue(path->second, reward->IsCanOpen() ? 1 : 0);
  }
}

}  // namespace emberwick::seven_day
