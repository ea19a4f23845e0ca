/*
 * Builds the activity records once and shares them between the list, the lookup by id and the
 * running battle. EnterGame stores the chosen activity and scene, waits for the server and then
 * starts the battle; RestartBattle reuses what was stored.
 */
#include "features/activities/activity_manager.h"

#include "config/configure_manager.h"
#include "features/activities/activity_battle_mode.h"
#include "framework/core/log/klog.h"
#include "game/battle_mode/scene_gate.h"

namespace emberwick::activities {

using framework::KLog;

void ActivityManager::InitWithServerData() {
  // A filled list marks the work as done, so later role entries keep the same records.
  if (!m_activityList.empty()) return;
  for (const config::CfgActivity& row : config::ConfigureManager::CfgTable().TbActivity().DataList()) {
    auto data = std::make_shared<ActivityItemData>();
    data->LoadDataWithConfig(row);
    // The first row with an id wins; a later one reaches neither the map nor the list.
    if (!m_activityDataDic.try_emplace(data->ID, data).second) {
      KLog::Warning("ActivityManager InitWithServerData Same Key:{0}", data->ID);
      data->Dispose();
      continue;
    }
    m_activityList.push_back(std::move(data));
  }
}

ActivityPtr ActivityManager::GetActivity(int64_t activityId) const {
  const auto found = m_activityDataDic.find(activityId);
  return found == m_activityDataDic.end() ? nullptr : found->second;
}

GameTask<> ActivityManager::EnterGame(ActivityPtr data) {
  if (!data) co_return;
  m_battleActivityItemData = data;
  SceneId = data->SceneId;
  const int32_t error = co_await m_dispatcher.SendEnterLevel(data->ID);
  // Any error ends the attempt before the scene changes.
  if (error != 0) co_return KLog::Error("进入活动关卡失败:{0}", error);
  ActivityBattleMode::Enter(m_battleActivityItemData, SceneId);
}

void ActivityManager::RestartBattle() {
  if (m_battleActivityItemData) ActivityBattleMode::Enter(m_battleActivityItemData, SceneId);
}

void ActivityManager::ExitGame() { game::EnterCity(); }

void ActivityManager::OnDispose() {
  // A battle mode may still share a record, so each one drops its table row first.
  for (const ActivityPtr& data : m_activityList) data->Dispose();
  m_activityList.clear();
  m_activityDataDic.clear();
  m_battleActivityItemData = nullptr;
  SceneId = 0;
}

}  // namespace emberwick::activities
