// The hub of the daily dungeons: one record per dungeon with its tickets, the two ladders and the boss, the ticket
// refresh timer, the red dots, and the fight of the dungeon entered last. Screens read it and call its requests; the
// battle reads the fight's data and hands its exit and "again" back here.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/constant_ids.h"
#include "engine/base/handle.h"
#include "features/dungeons/boss/daily_copy_map_boss_manager.h"
#include "features/dungeons/daily_copy_map_data.h"
#include "features/dungeons/daily_copy_map_dispatcher.h"
#include "features/dungeons/daily_copy_map_ladder.h"
#include "framework/core/singleton.h"
#include "framework/core/time/time_task.h"

namespace emberwick::live {
class S2C_DailyCopyMapDataAllData;
}  // namespace emberwick::live

namespace emberwick::dungeons {

class DailyCopyMapManager : public framework::Singleton<DailyCopyMapManager> {
 public:
  static constexpr char kRedDot[] = "MAIN_UI_DAILY_COPY_MAP";
  static std::string ItemRedDot(int32_t copyId);
  // Seconds after the refresh time at which the tickets are asked for again.
  static constexpr float DelayTimeRequest = 3.f;

  void Init();
  void RequestInitData();
  void ClearData();

  // Null for a dungeon that the table does not hold.
  DailyCopyMapData* GetData(int32_t copyId) const;
  // The dungeon's tickets, 0 for one that the table does not hold.
  int32_t TicketCount(int32_t copyId) const;
  // When its tickets are refreshed next; now for a dungeon that the table does not hold.
  framework::DateTime TicketRefreshTime(int32_t copyId) const;
  // In table order.
  const std::vector<DailyCopyMapDataPtr>& GetDataList() const { return m_dailyCopyMapDataList; }
  // Its tickets and refresh time, and its red dot where it is open.
  void SetCopyMapData(int32_t copyId, int32_t count, int64_t ticketRefreshTime);
  // What the all-dungeon reply brings.
  void ApplyAllData(const live::S2C_DailyCopyMapDataAllData& reply);
  // A ticket push: the count and the red dot, whether the dungeon is open or not.
  void ApplyTicket(int32_t copyId, int32_t count);

  void AllData();
  void StartTick();
  void ClearRequestTick();
  bool HasRequestTick() const { return static_cast<bool>(CopyMapRequestTickTask); }

  void RequestNaData();
  void RequestTowerData();
  void RequestBossData();
  void RequestCopyMapBossRankData();
  // Each checks the tickets first, with a tip when there are none.
  void RequestNaEnter();
  void RequestTowerEnter();
  void RequestBossEnter();
  void RequestCopyMapBossDamage(int64_t damage);
  // Leave the dungeon fought, or enter it again: a ladder at the level selected now.
  void ExitGame();
  void RequestRestartBattle();

  // Keeps the fight and changes to its scene.
  void EnterBattle(DailyCopyBattleDataPtr data, int32_t sceneId);
  void SetBattleData(DailyCopyBattleDataPtr data) { m_battleData = std::move(data); }
  // The dungeon entered last; null before the first entry.
  const DailyCopyBattleDataPtr& BattleData() const { return m_battleData; }
  // What the monsters of the fight are multiplied by: the entered ladder level's, or 1.
  float LadderDifficulty() const;

  DailyCopyMapLadderManager& NaManager() { return m_naManager; }
  DailyCopyMapLadderManager& TowerManager() { return m_towerManager; }
  DailyCopyMapBossManager& BossManager() { return m_bossManager; }

 private:
  void OnDispose() override;
  void OnCopyMapRequestTickTask();
  void RequestLadderEnter(const DailyCopyMapLadderManager& ladder, int32_t levelId);

  DailyCopyMapDispatcher m_dispatcher;
  std::map<int32_t, DailyCopyMapDataPtr> m_dailyCopyMapData;
  std::vector<DailyCopyMapDataPtr> m_dailyCopyMapDataList;
  DailyCopyMapLadderManager m_naManager{kNaCopyId, config::constant::kNaEntryCost};
  DailyCopyMapLadderManager m_towerManager{kTowerCopyId, config::constant::kTowerEntryCost};
  DailyCopyMapBossManager m_bossManager;
  DailyCopyBattleDataPtr m_battleData;
  Handle<framework::TimeTask> CopyMapRequestTickTask;
};

}  // namespace emberwick::dungeons
