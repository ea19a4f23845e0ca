// The daily and weekly goals: the sets built from config, the server's state of them, the claims and the red dots of
// the quest screen's goal tabs. The server owns progress, points, statuses and the end of each period.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "features/quests/goals/daily_goal_data.h"
#include "framework/core/singleton.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::quests {

class DailyGoalManager;

void RegisterDailyGoalPushHandlers(game::PushHandlers& handlers);

class DailyGoalDispatcher : public Object {
 public:
  void Init(DailyGoalManager* manager) { m_manager = manager; }
  void Dispose() { m_manager = nullptr; }

  // One-way; the server answers with its all-data push.
  void SendInitData();
  GameTask<> SendGoalFinish(int32_t type, int32_t cfgId);
  GameTask<> RequestPointReward(int32_t type, int32_t cfgId);
  // A plain text for the codes of goal claims; other codes are silent.
  static void Tips(int32_t errCode);

 private:
  DailyGoalManager* m_manager = nullptr;
};

class DailyGoalManager : public framework::Singleton<DailyGoalManager> {
 public:
  // The red-dot paths, with the goal's or chest's id appended.
  static std::string GoalRedDot(int32_t type, int32_t cfgId);
  static std::string RewardRedDot(int32_t type, int32_t cfgId);

  void Init();
  void RequestInitData() { m_dispatcher.SendInitData(); }
  void ClearData();
  void Dispose();

  DailyGoalObject* GetObject(int32_t type) const;
  // Tips for a goal not held, taken or not met; otherwise the claim.
  void RequestFinish(int32_t type, int32_t cfgId);
  void RequestPointReward(int32_t type, int32_t cfgId) { m_dispatcher.RequestPointReward(type, cfgId); }
  // 1 no set of the type, 2 no chests, 3 no such chest, 4 taken, 5 too few points, 0 may be claimed.
  int32_t IsCanGetAchievementReward(int32_t type, int32_t cfgId) const;
  bool IsHaveAchievementReward(int32_t type) const;
  int32_t GetCanGetRewardCount(int32_t type) const;
  int32_t GetDayCanGetRewardCount() const { return GetCanGetRewardCount(kDailyGoalDay); }
  int32_t GetWeekCanGetRewardCount() const { return GetCanGetRewardCount(kDailyGoalWeek); }
  // Counts the chests that can be opened, and lights their red dots.
  int32_t GetCanGetAchievementRewardCount(int32_t type) const;
  int32_t UpdateDayAchievementRewardUpCount() const { return GetCanGetAchievementRewardCount(kDailyGoalDay); }
  int32_t UpdateWeekAchievementRewardCount() const { return GetCanGetAchievementRewardCount(kDailyGoalWeek); }

  // From the pushes.
  void GoalProgressUpdate(int32_t type, int32_t cfgId, int32_t progress);
  void GoalAchievementUpdate(int32_t type, int32_t cfgId, int32_t status);
  void SetPoint(int32_t type, int32_t point);
  void InitAllData();
  // From a claim's reply.
  void OnGoalFinished(int32_t requestedType, int32_t type, int32_t cfgId, int32_t status);

  // Sets the red dot of a goal: lit while it is met and not taken.
  static void UpdateGoalRedDot(int32_t type, const DailyGoalInfo& goal);

 private:
  void OnDispose() override { Dispose(); }
  void BuildData();
  DailyGoalObject& ObjectOf(int32_t type, bool withRefresh);
  // A new period comes with the server's next all-data push, so the client does nothing itself.
  void OnTimerRefresh(int32_t type) { (void)type; }

  std::map<int32_t, Owned<DailyGoalObject>> m_objectDic;
  DailyGoalDispatcher m_dispatcher;
};

}  // namespace emberwick::quests
