// The seven-day event: the tasks that the server names, grouped by event day, the event's points and the ladder of
// point rewards, and its two windows, one for the tasks and a day longer one for claims.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "features/seven_day/seven_day_info.h"
#include "framework/core/singleton.h"
#include "framework/core/time/time_info.h"
#include "game/kit/countdown.h"

namespace emberwick::seven_day {

class SevenDayMgr;

class SevenDayDispatcher : public Object {
 public:
  void Init(SevenDayMgr* mgr) { m_sevenDayMgr = mgr; }
  void Dispose() { m_sevenDayMgr = nullptr; }

  GameTask<> SendFinish(int32_t cfgId);
  GameTask<> SendRequestPointReward(int32_t cfgId);
  // The tip of a claim's error code; codes without one are silent.
  static void ErrorTip(int32_t errCode);

 private:
  SevenDayMgr* m_sevenDayMgr = nullptr;
};

class SevenDayMgr : public framework::Singleton<SevenDayMgr> {
 public:
  static constexpr char kRoot[] = "MAIN_UI_SEVENDAY";

  void Init();
  // Builds the local data afresh and stops the end-of-claims timer; the times stay until the next data push.
  void OnLogout();
  void ResetData() { OnLogout(); }
  void Dispose();

  bool IsTaskOpen() const { return ServerNow() < m_endTime; }
  bool IsCanGetReward() const { return ServerNow() < m_getRewardEndTime; }
  // The event day of now: 1 on the first day, counting on past CfgMaxDay; 0 or less before the first.
  int32_t Day() const;
  bool IsUnlock(int32_t day) const { return Day() >= day; }
  // Whole seconds to the end of each window, negative once it has passed.
  int32_t TaskLeftTime() const { return SecondsTo(m_endTime); }
  int32_t TimeLeft() const { return SecondsTo(m_getRewardEndTime); }

  SevenDayInfoPtr GetInfo(int32_t cfgId) const;
  // The stored list of that day, or an empty one.
  SevenDayInfoList& GetInfoByDay(int32_t day);
  bool IsComplete(int32_t cfgId) const;
  SevenDayPointRewardInfoPtr GetPointRewardInfo(int32_t cfgId) const;
  const std::vector<SevenDayPointRewardInfoPtr>& GetPointRewardInfos() const { return SevenDayPointRewardInfos; }
  // 0 when it may be claimed; 1 claims closed, 3 no such reward, 4 taken, 5 too few points.
  int32_t IsCanGetAchievementReward(int32_t cfgId) const;
  float GetProgressPercent() const;

  void RequestFinish(int32_t cfgId);
  void RequestPointReward(int32_t cfgId);

  // What the pushes and replies bring.
  void SetPoint(int32_t point);
  void SetEndTime(int64_t endTime);
  void SetGetRewardEndTime(int64_t endTime);
  // A task already held is updated in its place.
  void AddSevenDayInfo(const SevenDayInfoPtr& task);
  void Accept(int64_t id, int32_t cfgId);
  void UpdateInfoProcess(int32_t cfgId, int32_t count);
  void SetInfoStatus(int32_t cfgId, int32_t status);
  void SetRewardStatus(int32_t cfgId, int32_t status);
  void CalculateCanOpenPointReward();

  int32_t Point() const { return m_point; }
  int32_t InfoMaxDay() const { return m_infoMaxDay; }
  int32_t CfgMaxDay() const { return m_cfgMaxDay; }
  int32_t MaxPoint() const { return m_maxPoint; }
  framework::DateTime BeginTime() const { return m_beginTime; }
  int64_t EndTime() const { return m_endTime; }
  int64_t GetRewardEndTime() const { return m_getRewardEndTime; }
  const SevenDayInfoList& Infos() const { return SevenDayInfos; }

  std::map<int32_t, std::string> RedDotDayTabDataDic;
  std::map<int32_t, std::string> RedDotDayItemDataDic;
  std::map<int32_t, std::string> RedDotDayPointRewardDataDic;

 private:
  static int64_t ServerNow();
  static int32_t SecondsTo(int64_t time);
  void BuildLocalData();
  void UpdateTaskRedDot(const SevenDayInfo& task);
  void OnTaskEnd();
  void OnEnd();

  SevenDayDispatcher m_dispatcher;
  bool m_hasDispatcher = false;
  SevenDayInfoList SevenDayInfos;
  std::map<int32_t, SevenDayInfoList> SevenDayInfosByDay;
  std::map<int32_t, SevenDayInfoPtr> SevenDayInfosById;
  std::map<int32_t, SevenDayPointRewardInfoPtr> SevenDayPointRewardInfoDic;
  std::vector<SevenDayPointRewardInfoPtr> SevenDayPointRewardInfos;
  int32_t m_point = 0;
  int32_t m_infoMaxDay = 0;
  int32_t m_cfgMaxDay = 0;
  int32_t m_maxPoint = 0;
  int64_t m_endTime = 0;
  framework::DateTime m_endDTTime{};
  int64_t m_getRewardEndTime = 0;
  framework::DateTime m_getRewardEndDTTime{};
  framework::DateTime m_beginTime{};
  // To the end of claims, which raises SevenDayEnd, and to the end of the tasks, which raises SevenDayTaskEnd.
  game::Countdown m_timeTask;
  game::Countdown m_taskEndTask;
};

inline SevenDayMgr& RoleSevenDay() { return SevenDayMgr::Instance(); }

}  // namespace emberwick::seven_day
