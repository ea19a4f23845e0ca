// The activities of the activity table, built once per run, and the way into and out of their battles.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "features/activities/activity_dispatcher.h"
#include "features/activities/activity_item_data.h"
#include "framework/core/singleton.h"

namespace emberwick::activities {

class ActivityManager : public framework::Singleton<ActivityManager> {
 public:
  // Builds the records from the table, the first time only: they outlive every logout.
  void InitWithServerData();
  // The records stay, and so does the activity last entered.
  void ClearData() {}

  // Null for an id that the table does not hold.
  ActivityPtr GetActivity(int64_t activityId) const;
  // In table order.
  const std::vector<ActivityPtr>& GetActivityList() const { return m_activityList; }

  // Asks the server, and changes to the activity's battle once it agrees. The activity is remembered whatever the
  // answer.
  GameTask<> EnterGame(ActivityPtr data);
  // The same battle again, in a new scene, without asking.
  void RestartBattle();
  // Back to the city.
  void ExitGame();

  // The activity being entered or fought, or null.
  const ActivityPtr& BattleActivityItemData() const { return m_battleActivityItemData; }
  int32_t SceneId = 0;

 private:
  void OnDispose() override;

  std::map<int64_t, ActivityPtr> m_activityDataDic;
  std::vector<ActivityPtr> m_activityList;
  ActivityPtr m_battleActivityItemData;
  ActivityDispatcher m_dispatcher;
};

}  // namespace emberwick::activities
