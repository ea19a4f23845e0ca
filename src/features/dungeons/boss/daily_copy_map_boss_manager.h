// The boss dungeon: the boss of the period that the server names, the player's score in it, and its tickets.
#pragma once

#include <cstdint>

#include "config/generated/dungeons.h"
#include "framework/core/time/time_info.h"

namespace emberwick::dungeons {

class DailyCopyMapBossManager {
 public:
  static constexpr int32_t CopyId = 1002;

  void Init();
  // Logout: the score goes, the boss stays.
  void ClearData() { Point = 0; }
  void Dispose();

  // The boss of that id, or none when the table lacks it.
  void SetBossData(int32_t id);
  // Null while no boss is known.
  const config::CfgDailyCopyMapBossBase* CurBossCfg() const { return m_curBossCfg; }
  int32_t GetTicketCount() const;
  framework::DateTime GetTicketRefreshTime() const;

  int32_t CurrentId = 0;
  // Server milliseconds at which the boss changes.
  int64_t NextTime = 0;
  // 0 until the player has a score.
  int64_t Point = 0;
  int32_t CostTicketId = 0;
  int32_t CostTicketCount = 0;

 private:
  const config::CfgDailyCopyMapBossBase* m_curBossCfg = nullptr;
};

}  // namespace emberwick::dungeons
