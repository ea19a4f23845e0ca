/*
 * Carries the seven-day event between the server and SevenDayMgr. Pushes arrive in the free
 * handlers, which drop one with an error code and pass the rest to the manager, where the state,
 * events and red dots are handled. Claims go the other way: the manager calls a Send method, which
 * waits for the reply and changes the manager's state only when the server has agreed.
 */
#include "features/seven_day/seven_day_dispatcher.h"

#include "config/configure_manager.h"
#include "features/seven_day/seven_day_mgr.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/events.h"

namespace emberwick::seven_day {
namespace {

using framework::KLog;
using live::ErrorCode;

// Points and times are set before the tasks on purpose. Adding a task works out its red dot from
// the current day, and the day counts from the begin time that SetEndTime derives.
void S2C_GetSevenDayDataHandler(const live::S2C_GetSevenDayData& push) {
  if (push.error() != 0) return KLog::Debug("S2C_GetSevenDayDataHandler Error:{0}", push.error());
  SevenDayMgr& manager = SevenDayMgr::Instance();
  manager.SetPoint(push.point());
  manager.SetEndTime(push.endtime());
  manager.SetGetRewardEndTime(push.endgettime());
  const auto& rows = config::ConfigureManager::CfgTable().TbSevenDayBase();
  for (const live::S2C_SevenDayInfo& entry : push.infolist()) {
    const auto* row = rows.GetOrDefault(entry.cfgid());
    if (!row) {
      KLog::Error("S2C_GetSevenDayDataHandler config is null:{0}", entry.cfgid());
      // One unknown task is logged and skipped, so the rest of the list still arrives.
      continue;
    }
    auto task = std::make_shared<SevenDayInfo>();
    task->Init(row);
    // Must follow Init, which makes the condition that the count is handed to. The status too is
    // set before the task is added, since the red dot reads both.
    task->SetProgress(entry.progress());
    task->Status = entry.status();
    manager.AddSevenDayInfo(task);
  }
  for (const live::S2C_SevenDayPointRewardInfo& entry : push.pointrewardlist()) {
    // The rewards were built from the config tables, so a push can only change their status, never
    // add one.
    if (!manager.GetPointRewardInfo(entry.cfgid())) {
      KLog::Error("S2C_GetSevenDayDataHandler pointRewardInfo is null:{0}", entry.cfgid());
      continue;
    }
    manager.SetRewardStatus(entry.cfgid(), entry.status());
  }
}

void S2C_SevenDayAccpetHandler(const live::S2C_SevenDayInfoAccept& push) {
  if (push.error() != 0) return KLog::Debug("S2C_SevenDayAccpetHandler Error:{0}", push.error());
  SevenDayMgr::Instance().Accept(push.uniqueid(), push.cfgid());
}

void S2C_SevenDayProgressUpdateHandler(const live::S2C_SevenDayProgressUpdate& push) {
  if (push.error() != 0) return KLog::Debug("S2C_SevenDayProgressUpdateHandler Error:{0}", push.error());
  SevenDayMgr::Instance().UpdateInfoProcess(push.cfgid(), push.currentcount());
}

// SetPoint also refreshes the red dots of the point rewards, so nothing more is needed here.
void S2C_SevenDataPointHandler(const live::S2C_SevenDataPoint& push) {
  if (push.error() != 0) return KLog::Debug("S2C_SevenDataPointHandler Error:{0}", push.error());
  SevenDayMgr::Instance().SetPoint(push.point());
}

}  // namespace

void RegisterSevenDayPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_GetSevenDayDataHandler);
  handlers.Add(S2C_SevenDayAccpetHandler);
  handlers.Add(S2C_SevenDayProgressUpdateHandler);
  handlers.Add(S2C_SevenDataPointHandler);
}

// Claims a finished task. RequestFinish has already made the local checks; the reply decides.
GameTask<> SevenDayDispatcher::SendFinish(int32_t cfgId) {
  live::C2S_SevenDayComplete request;
  request.set_id(cfgId);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  if (reply.error() != 0) {
    KLog::Error("SendFinish Error:{0}", reply.error());
    co_return ErrorTip(reply.error());
  }
  // Tested after the wait rather than before it, because other code runs between the request and
  // its reply.
  if (!m_sevenDayMgr) co_return;
  // The status goes in before the event is raised, so that a listener reading the task finds it
  // completed.
  m_sevenDayMgr->SetInfoStatus(cfgId, kCompleted);
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SevenDayDataUpdate, cfgId);
}

GameTask<> SevenDayDispatcher::SendRequestPointReward(int32_t cfgId) {
  live::C2S_GetSevenDayPointReward request;
  request.set_cfgid(cfgId);
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  if (reply.error() != 0) {
    KLog::Error("SendRequestPointReward Error:{0}", reply.error());
    co_return ErrorTip(reply.error());
  }
  // Takes the status that the server sends back, where SendFinish sets Completed itself.
  // SetRewardStatus raises its own event, so none is raised here.
  if (m_sevenDayMgr) m_sevenDayMgr->SetRewardStatus(cfgId, reply.status());
}

// Turns an error code into a tip for the player. A code without a case shows nothing and is seen
// only in the log that the callers write first.
void SevenDayDispatcher::ErrorTip(int32_t errCode) {
  switch (errCode) {
    case ErrorCode::ERR_SevenDayInfoDayError: return game::ShowTipText("时间不正确");
    case ErrorCode::ERR_SevenDayGoalNotOpen: return game::ShowTipText("活动已经结束");
    case ErrorCode::ERR_SevenDayComNotFound: return game::ShowTipText("目标组件未找到");
    case ErrorCode::ERR_SevenDayInfoDataNotFound: return game::ShowTipText("目标数据未找到");
    case ErrorCode::ERR_SevenDayGoalAlreadyCompleted:
    case ErrorCode::ERR_SevenDayPointRewardAlreadyCompleted: return game::ShowTip("sevenday_get_reward_got");
    case ErrorCode::ERR_SevenDayGoalConditionNotMet: return game::ShowTipText("目标条件未达成");
    case ErrorCode::ERR_SevenDayGoalCfgNotFound: return game::ShowTipText("目标配置未找到");
    case ErrorCode::ERR_SevenDayPointRewardNotEnough: return game::ShowTipText("七日目标积分不足，不能领取奖励");
    case ErrorCode::ERR_SevenDayPointRewardNotFound: return game::ShowTipText("七日目标奖励未找到");
    case ErrorCode::ERR_SevenDayGetRewardTimeout: return game::ShowTip("sevenday_get_reward_time_out");
    default: return;
  }
}

}  // namespace emberwick::seven_day
