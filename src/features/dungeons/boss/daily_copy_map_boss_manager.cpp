#include "features/dungeons/boss/daily_copy_map_boss_manager.h"

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "features/dungeons/daily_copy_map_manager.h"

namespace emberwick::dungeons {

void DailyCopyMapBossManager::Init() {
  Point = 0;
  CostTicketId = 0;
  CostTicketCount = 0;
  const auto* cost =
      config::ConfigureManager::CfgTable().TbConstDefine().GetOrDefault(config::constant::kBossEntryCost);
  if (cost && cost->ValueList.size() >= 2) {
    CostTicketId = cost->ValueList[0];
    CostTicketCount = cost->ValueList[1];
  }
}

void DailyCopyMapBossManager::Dispose() {
  m_curBossCfg = nullptr;
  CurrentId = 0;
}

void DailyCopyMapBossManager::SetBossData(int32_t id) {
  CurrentId = id;
  m_curBossCfg = config::ConfigureManager::CfgTable().TbDailyCopyMapBossBase().GetOrDefault(id);
}

int32_t DailyCopyMapBossManager::GetTicketCount() const { return DailyCopyMapManager::Instance().TicketCount(CopyId); }

framework::DateTime DailyCopyMapBossManager::GetTicketRefreshTime() const {
  return DailyCopyMapManager::Instance().TicketRefreshTime(CopyId);
}

}  // namespace emberwick::dungeons
