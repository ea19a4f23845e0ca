// What has gathered on the server since the player last collected it.
#pragma once

#include "config/generated/general.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"
#include "game/kit/countdown.h"
#include "game/rewards/offline_reward_time.h"

namespace emberwick::campaign {

class OfflineRewardMgr;

enum class EOfflineRewardType : int32_t { Normal, Advert };

// Sends the two requests and hands the answers to the manager that it is bound to; unbound, it sends nothing, and an
// answer that arrives after it was unbound is dropped.
class OfflineRewardDispatcher : public Object {
 public:
  void Bind(OfflineRewardMgr* manager) { m_manager = manager; }
  bool IsBound() const { return m_manager != nullptr; }

  GameTask<> RequestGetAllData();
  GameTask<> RequestGetReward(EOfflineRewardType type);

 private:
  OfflineRewardMgr* m_manager = nullptr;
};

class OfflineRewardMgr : public framework::Singleton<OfflineRewardMgr> {
 public:
  static constexpr char kTimeRedDot[] = "MAIN_UI_OFFLINE|MAIN_UI_OFFLINE_TIME";
  // Nothing more gathers after this many seconds.
  static constexpr int32_t MaxRewardTime = game::OfflineRewardTime::kMaxSeconds;

  static const config::CfgOfflineReward* GetOfflineRewardConfig(int32_t chapterId);

  // The role hub starts it, clears it at logout and ends it: the dispatcher is bound from Init to Dispose.
  void Init();
  void ClearData();
  void Dispose();

  // False when the rewards that are known are fresh enough, or before the hub started the manager. Otherwise the
  // answer raises OfflineRewardData.
  bool RequestGetAllData();
  // Success raises OfflineRewardGet.
  void RequestGetReward(EOfflineRewardType type) { m_dispatcher.RequestGetReward(type); }
  void InitAllData(int64_t lastRewardTicks, int32_t chapterId, game::PropList rewards);
  void OnGetReward(int64_t lastRewardTicks);

  const game::PropList& GetRewardList() const { return m_canGetItemList; }
  // The chapter whose rates apply.
  int32_t ChapterId() const { return m_chapterId; }
  // Whole seconds since the last collection, beyond MaxRewardTime too; 0 when there was none.
  int32_t GetOfflineRewardTime() const;

 private:
  void StartTimeTick();
  void OnTime();

  OfflineRewardDispatcher m_dispatcher;
  // Local ticks.
  int64_t m_lastRequestTime = 0;
  int32_t m_chapterId = 0;
  game::PropList m_canGetItemList;
  // To the time when the red dot shows; each second looks at the calendar.
  game::Countdown m_countdown;
};

inline OfflineRewardMgr& RoleOfflineReward() { return OfflineRewardMgr::Instance(); }

}  // namespace emberwick::campaign
