/*
 * Keeps the goal sets in step with the server and passes changes on to red dots and screens. Init
 * builds the sets from config; afterwards the push handlers write the server's state into them,
 * and the manager sets the dots and raises an event. Claims go the other way, through the
 * dispatcher, which waits for the reply and reports a finished goal back to the manager. Chest
 * dots depend on points as well as status, so they are worked out after both are stored.
 */
#include "features/quests/goals/daily_goal_manager.h"

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/audio/audio_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/daily_goals.h"
#include "protocol/live/error_code.h"

namespace emberwick::quests {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using live::ErrorCode;

// The parts between the bars are the steps of a path in the red-dot tree; the last one is a prefix
// that is completed by an id.
constexpr char kDayItem[] = "MAIN_UI_QUEST|QUEST_DAILY_DAY_TAG|QUEST_DAILY_DAY_ITEM_";
constexpr char kWeekItem[] = "MAIN_UI_QUEST|QUEST_DAILY_WEEK_TAG|QUEST_DAILY_WEEK_ITEM_";
constexpr char kDayArchive[] = "MAIN_UI_QUEST|QUEST_DAILY_DAY_TAG|QUEST_DAILY_DAY_ARCHIVE_";
constexpr char kWeekArchive[] = "MAIN_UI_QUEST|QUEST_DAILY_WEEK_TAG|QUEST_DAILY_WEEK_ARCHIVE_";

void SetRedDot(const std::string& path, bool isLit) {
  game::RedDotManager::Instance().ChangeValue(path, isLit ? 1 : 0);
}

void Tip(const std::string& text) { game::TipsSystemManager::Instance().AddMessage(text, 1); }

void Raise(EGameEventEnum event) { GameEventController::Instance().OnEvent(event); }

// Writes one set's state from the all-data push. An empty list means a fresh start for that list,
// while in a filled list only the entries named are changed and the others keep their state. Chest
// dots are left to InitAllData, which runs once the points are in.
void ApplyEntry(const live::S2C_DailyGoalData& entry) {
  DailyGoalManager& manager = DailyGoalManager::Instance();
  DailyGoalObject* set = manager.GetObject(entry.dailygoaltype());
  if (!set) return KLog::Warning("goalObject is null, type = " + std::to_string(entry.dailygoaltype()));
  if (entry.goalinfo().empty()) {
    for (const DailyGoalInfoPtr& goal : set->GetInfos()) {
      goal->Reset();
      if (goal->Condition()) goal->Condition()->SetProgress(0);
      // The dot follows the condition even after the reset, so a goal that is met at a count of 0
      // would still light.
      SetRedDot(DailyGoalManager::GoalRedDot(set->Type, goal->CfgId()), goal->IsCondition());
    }
  }
  for (const live::S2C_DailyGoalInfo& info : entry.goalinfo()) {
    DailyGoalInfo* goal = set->GetInfo(info.cfgid());
    // An id that the client's config lacks is passed over, and the rest of the list is still
    // applied.
    if (!goal) continue;
    goal->SetData(info.count(), info.status());
    const bool isLit = goal->IsCondition() && info.status() != static_cast<int32_t>(EDailyGoalStatus::Completed);
    SetRedDot(DailyGoalManager::GoalRedDot(set->Type, goal->CfgId()), isLit);
  }
  if (entry.rewardinfo().empty()) {
    for (const DailyGoalRewardInfoPtr& reward : set->GetRewardList()) reward->SetData(0);
  }
  for (const live::S2C_DailyGoalRewardInfo& info : entry.rewardinfo()) {
    if (DailyGoalRewardInfo* reward = set->GetRewardInfo(info.cfgid())) reward->SetData(info.status());
  }
  set->SetPoint(entry.point());
  // An end time already past runs the set's refresh action here, so it comes after goals, chests
  // and points are stored.
  set->SetEndTime(entry.endtime());
}

void S2C_DailyGoalAllDataHandler(const live::S2C_DailyGoalAllData& push) {
  // An empty push changes nothing and raises no event.
  if (push.goallist().empty()) return;
  for (const live::S2C_DailyGoalData& entry : push.goallist()) ApplyEntry(entry);
  // Has to follow the loop, because it reads the points and statuses that ApplyEntry has just
  // stored.
  DailyGoalManager::Instance().InitAllData();
}

void S2C_DailyGoalProgressUpdateHandler(const live::S2C_DailyGoalProgressUpdate& push) {
  DailyGoalManager::Instance().GoalProgressUpdate(push.type(), push.cfgid(), push.currentcount());
}

void S2C_DailyGoalAchievementProgressUpdateHandler(const live::S2C_DailyGoalAchievementProgressUpdate& push) {
  DailyGoalManager::Instance().GoalAchievementUpdate(push.type(), push.cfgid(), push.status());
}

void S2C_DailyGoalPointHandler(const live::S2C_DailyGoalPoint& push) {
  DailyGoalManager::Instance().SetPoint(push.type(), push.point());
}

}  // namespace

void RegisterDailyGoalPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_DailyGoalAllDataHandler);
  handlers.Add(S2C_DailyGoalProgressUpdateHandler);
  handlers.Add(S2C_DailyGoalAchievementProgressUpdateHandler);
  handlers.Add(S2C_DailyGoalPointHandler);
}

void DailyGoalDispatcher::SendInitData() { game::NetMgr::Instance().Send(live::C2S_DailyGoalAllData()); }

// Claims a goal and waits for the reply. An error code only shows a tip and leaves the goal as it
// was.
GameTask<> DailyGoalDispatcher::SendGoalFinish(int32_t type, int32_t cfgId) {
  live::C2S_DailyGoalFinish request;
  request.set_cfgid(cfgId);
  request.set_type(type);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  if (reply.error() != 0) co_return Tips(reply.error());
  framework::AudioManager::Instance().PlaySFX("goal_claim");
  // Dispose may have cleared the manager during the wait, hence the test. The requested type goes
  // along with the reply's own, as the red dot was lit under the former.
  if (m_manager) m_manager->OnGoalFinished(type, reply.type(), reply.cfgid(), reply.status());
}

// Claims a point chest. The reply's status is not stored here: the chest becomes Completed through
// GoalAchievementUpdate or the next all-data push, and the event only makes screens read the set
// again.
GameTask<> DailyGoalDispatcher::RequestPointReward(int32_t type, int32_t cfgId) {
  live::C2S_DailyGoalGetReward request;
  request.set_id(cfgId);
  request.set_goaltype(type);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  if (reply.error() != 0) co_return Tips(reply.error());
  framework::AudioManager::Instance().PlaySFX("goal_chest_open");
  game::TipsSystemManager::Instance().AddMessageWithLocalize(
      type == kDailyGoalDay ? "ui_daily_goal_daily_get_suss" : "ui_daily_goal_weekly_get_suss", 1);
  Raise(EGameEventEnum::DailyGoalRewardUpdate);
}

void DailyGoalDispatcher::Tips(int32_t errCode) {
  switch (errCode) {
    case ErrorCode::ERR_DailyGoal_AlreadyGetPointReward: return Tip("已经获得过奖励了");
    case ErrorCode::ERR_DailyGoal_Type_Not_Exist: return Tip("类型不存在");
    case ErrorCode::ERR_DailyGoal_GetPointReward_Not_Enough_Point: return Tip("活跃度不足");
    case ErrorCode::ERR_DailyGoal_TargetNotComplated: return Tip("目标未完成");
    case ErrorCode::ERR_DailyGoal_TargetAlreadyFinish: return Tip("已经完成目标");
    default: return;
  }
}

// For type 1 and id 305 the path ends in QUEST_DAILY_DAY_ITEM_305. Any type other than the daily
// one gets the weekly path.
std::string DailyGoalManager::GoalRedDot(int32_t type, int32_t cfgId) {
  return (type == kDailyGoalDay ? kDayItem : kWeekItem) + std::to_string(cfgId);
}

std::string DailyGoalManager::RewardRedDot(int32_t type, int32_t cfgId) {
  return (type == kDailyGoalDay ? kDayArchive : kWeekArchive) + std::to_string(cfgId);
}

void DailyGoalManager::Init() {
  m_dispatcher.Init(this);
  // Needed when Init runs again: AddGoalInfo and AddRewardInfo leave out ids already held, so old
  // entries would otherwise stay in place of the new ones.
  m_objectDic.clear();
  BuildData();
}

// Finds the set of a type or makes it on first use. The refresh flag counts only at that moment;
// for a set that exists already it is ignored.
DailyGoalObject& DailyGoalManager::ObjectOf(int32_t type, bool withRefresh) {
  Owned<DailyGoalObject>& set = m_objectDic[type];
  if (!set) {
    set = MakeOwned<DailyGoalObject>();
    set->Type = type;
    if (withRefresh) set->RefreshTimeAction = {this, &DailyGoalManager::OnTimerRefresh};
  }
  return *set;
}

// Goals are read before chests, so a type that has goals gets its set with the refresh action
// bound. A type with chests alone gets a set without one.
void DailyGoalManager::BuildData() {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  for (const config::CfgDailyGoalBase& row : tables.TbDailyGoalBase().DataList()) {
    auto goal = std::make_shared<DailyGoalInfo>();
    goal->Init(row);
    ObjectOf(row.Type, true).AddGoalInfo(row.Id, std::move(goal));
  }
  for (const config::CfgDailyGoalReward& row : tables.TbDailyGoalRewardBase().DataList()) {
    DailyGoalObject& set = ObjectOf(row.Type, false);
    auto reward = std::make_shared<DailyGoalRewardInfo>();
    // Keeps the row's address, as the goals do, so the tables must stay loaded while the sets
    // live.
    reward->Init(&row);
    // Read before the call: the order in which its arguments are made is not fixed.
    const int32_t cfgId = reward->CfgId;
    set.AddRewardInfo(cfgId, std::move(reward));
    // Needs of 20, 60 and 100 leave 100 here, the full mark against which GetProgressPercent
    // measures the points.
    set.MaxPoint = std::max(set.MaxPoint, row.Need);
  }
}

// Takes the server's state out of the sets but keeps the sets, their rows and their refresh
// actions, so the next all-data push can fill them without another BuildData.
void DailyGoalManager::ClearData() {
  for (const auto& [type, set] : m_objectDic) {
    for (const DailyGoalInfoPtr& goal : set->GetInfos()) goal->Reset();
    for (const DailyGoalRewardInfoPtr& reward : set->GetRewardList()) reward->SetData(0);
    // The largest need comes from config and stays, as the sets themselves do.
    set->Point = 0;
    set->EndTime = 0;
    set->EndDTTime = framework::DateTime::min();
    // Stops the old period's timer from firing into a set that has been emptied.
    set->ClearTimer();
  }
}

void DailyGoalManager::Dispose() {
  // First, so that a claim's reply that arrives later finds no manager to call.
  m_dispatcher.Dispose();
  // Removes each set's timer while the set still exists, since the task's callback uses the set.
  for (const auto& [type, set] : m_objectDic) set->Dispose();
  m_objectDic.clear();
}

DailyGoalObject* DailyGoalManager::GetObject(int32_t type) const {
  const auto set = m_objectDic.find(type);
  return set == m_objectDic.end() ? nullptr : set->second.get();
}

void DailyGoalManager::RequestFinish(int32_t type, int32_t cfgId) {
  const DailyGoalObject* set = GetObject(type);
  const DailyGoalInfo* goal = set ? set->GetInfo(cfgId) : nullptr;
  if (!goal) return Tip(Format("Not Found DailyGoalInfo:{0}", cfgId));
  // Tested before the condition, because a goal that was claimed is usually still met and would
  // otherwise be sent again.
  if (goal->IsCompleted()) return game::ShowTip("ui_quest_get_reward_already");
  if (!goal->IsCondition()) return game::ShowTip("ui_quest_not_complete");
  m_dispatcher.SendGoalFinish(type, cfgId);
}

// The first failing test decides the code: a chest that was taken gives 4 even when the points are
// short, and 50 points against a need of 60 give 5.
int32_t DailyGoalManager::IsCanGetAchievementReward(int32_t type, int32_t cfgId) const {
  const DailyGoalObject* set = GetObject(type);
  if (!set) return 1;
  if (set->GetRewardList().empty()) return 2;
  const DailyGoalRewardInfo* reward = set->GetRewardInfo(cfgId);
  if (!reward) return 3;
  if (reward->IsCompleted()) return 4;
  if (set->Point < reward->Need()) return 5;
  return 0;
}

bool DailyGoalManager::IsHaveAchievementReward(int32_t type) const {
  const DailyGoalObject* set = GetObject(type);
  if (!set) return false;
  return std::ranges::any_of(set->GetRewardList(), [](const auto& reward) { return reward->IsCanOpen(); });
}

int32_t DailyGoalManager::GetCanGetRewardCount(int32_t type) const {
  const DailyGoalObject* set = GetObject(type);
  return set ? set->GetCanGetRewardCount() : 0;
}

// Const, yet it writes red dots, and callers such as SetPoint use it for that alone. It goes
// through the whole list without an early end because chests that cannot be opened need their dot
// put out.
int32_t DailyGoalManager::GetCanGetAchievementRewardCount(int32_t type) const {
  const DailyGoalObject* set = GetObject(type);
  if (!set) return 0;
  int32_t count = 0;
  for (const DailyGoalRewardInfoPtr& reward : set->GetRewardList()) {
    const bool isOpen = reward->IsCanOpen() && !reward->IsCompleted();
    count += isOpen ? 1 : 0;
    SetRedDot(RewardRedDot(reward->Type, reward->CfgId), isOpen);
  }
  return count;
}

void DailyGoalManager::UpdateGoalRedDot(int32_t type, const DailyGoalInfo& goal) {
  SetRedDot(GoalRedDot(type, goal.CfgId()), !goal.IsCompleted() && goal.IsCondition());
}

void DailyGoalManager::GoalProgressUpdate(int32_t type, int32_t cfgId, int32_t progress) {
  const DailyGoalObject* set = GetObject(type);
  DailyGoalInfo* goal = set ? set->GetInfo(cfgId) : nullptr;
  if (!goal) return Tip(Format("Not Found dailyGoalInfo:{0}", cfgId));
  // State first, then the dot, then the event, so that a screen that reloads on the event reads
  // the new count.
  goal->SetProgress(progress);
  UpdateGoalRedDot(type, *goal);
  Raise(EGameEventEnum::DailyGoalDataUpdate);
}

void DailyGoalManager::GoalAchievementUpdate(int32_t type, int32_t cfgId, int32_t status) {
  const DailyGoalObject* set = GetObject(type);
  DailyGoalRewardInfo* reward = set ? set->GetRewardInfo(cfgId) : nullptr;
  if (!reward) return Tip(Format("Not Found DailyGoalRewardInfo:{0}", cfgId));
  // Stored before the test below, as IsCanOpen() reads the chest's status.
  reward->SetData(status);
  const bool isLit = status != static_cast<int32_t>(EDailyGoalStatus::Completed) && reward->IsCanOpen();
  SetRedDot(RewardRedDot(reward->Type, cfgId), isLit);
  Raise(EGameEventEnum::DailyGoalRewardUpdate);
}

void DailyGoalManager::SetPoint(int32_t type, int32_t point) {
  if (DailyGoalObject* set = GetObject(type)) {
    set->SetPoint(point);
    Raise(EGameEventEnum::DailyGoalPointUpdate);
  }
  // New points can open chests, so the dots of the whole set are written again; the count itself
  // is not needed.
  if (type == kDailyGoalDay || type == kDailyGoalWeek) GetCanGetAchievementRewardCount(type);
}

void DailyGoalManager::InitAllData() {
  GetCanGetAchievementRewardCount(kDailyGoalDay);
  GetCanGetAchievementRewardCount(kDailyGoalWeek);
  Raise(EGameEventEnum::DailyGoalDataInit);
}

// Applies a successful claim. The reply's type finds the goal, the requested type names the dot,
// and the dot goes out whatever status came back. Points are not part of this and arrive through
// SetPoint.
void DailyGoalManager::OnGoalFinished(int32_t requestedType, int32_t type, int32_t cfgId, int32_t status) {
  const DailyGoalObject* set = GetObject(type);
  DailyGoalInfo* goal = set ? set->GetInfo(cfgId) : nullptr;
  if (!goal) return;
  goal->SetStatus(status);
  Raise(EGameEventEnum::DailyGoalDataUpdate);
  SetRedDot(GoalRedDot(requestedType, cfgId), false);
}

}  // namespace emberwick::quests
