/*
 * Keeps the state of the daily dungeons and links the screens, the server requests and the battle.
 * Init builds the records and binds the dispatcher; until then no request is sent. The all-dungeon
 * reply fills in the tickets and red dots and starts a timer that asks again after the next
 * refresh, which keeps the cycle going. An entry passes the ticket check, then the request, and
 * comes back to EnterBattle, which stores the fight that leaving, restarting and the difficulty
 * rely on.
 */
#include "features/dungeons/daily_copy_map_manager.h"

#include <chrono>

#include "config/configure_manager.h"
#include "features/dungeons/daily_copy_battle_mode.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "game/unlocks/unlock_manager.h"
#include "protocol/live/dungeons.h"

namespace emberwick::dungeons {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

// Turns basis points into a factor: 12500 becomes 1.25.
constexpr float kBasisPoint = 0.0001f;

void Raise(EGameEventEnum event) { GameEventController::Instance().OnEvent(event); }

}  // namespace

std::string DailyCopyMapManager::ItemRedDot(int32_t copyId) {
  // For id 2 this gives "MAIN_UI_DAILY_COPY_MAP|MAIN_UI_DAILY_COPY_MAP_ITEM_2". Both places that
  // change an item's dot build the key here, so they address the same one.
  return std::string(kRedDot) + "|MAIN_UI_DAILY_COPY_MAP_ITEM_" + std::to_string(copyId);
}

void DailyCopyMapManager::Init() {
  m_naManager.Init();
  m_towerManager.Init();
  m_bossManager.Init();
  m_dailyCopyMapData.clear();
  m_dailyCopyMapDataList.clear();
  m_dispatcher.Init(this);
  // The row has to be a reference into the table: the record keeps its address, and a copy made
  // for the loop would dangle after each step.
  for (const config::CfgDailyCopyMap& row : config::ConfigureManager::CfgTable().TbDailyCopyMapBase().DataList()) {
    auto data = std::make_shared<DailyCopyMapData>();
    data->Init(row.Id, row);
    // The map and the list share one record, so a change found by id also shows in the list. The
    // map takes a copy of the pointer, and the list then takes the original.
    m_dailyCopyMapData[row.Id] = data;
    m_dailyCopyMapDataList.push_back(std::move(data));
  }
}

void DailyCopyMapManager::RequestInitData() {
  if (m_dispatcher.IsBound()) m_dispatcher.RequestDailyCopyMapDataAllData();
}

void DailyCopyMapManager::ClearData() {
  m_naManager.ClearData();
  m_towerManager.ClearData();
  m_bossManager.ClearData();
  for (const DailyCopyMapDataPtr& data : m_dailyCopyMapDataList) data->ClearData();
  // Stops the pending refresh, which would otherwise ask for data again after the clear. The
  // records and the dispatcher's binding stay, so RequestInitData works without a new Init.
  ClearRequestTick();
}

void DailyCopyMapManager::OnDispose() {
  m_naManager.Dispose();
  m_towerManager.Dispose();
  m_bossManager.Dispose();
  // Disposed one by one before the containers are cleared, because a screen may still share a
  // record; such a record then no longer points to its config row.
  for (const DailyCopyMapDataPtr& data : m_dailyCopyMapDataList) data->Dispose();
  m_dailyCopyMapDataList.clear();
  m_dailyCopyMapData.clear();
  m_dispatcher.Dispose();
  // The task calls back into this object, so it must not outlive it.
  ClearRequestTick();
}

DailyCopyMapData* DailyCopyMapManager::GetData(int32_t copyId) const {
  const auto found = m_dailyCopyMapData.find(copyId);
  return found == m_dailyCopyMapData.end() ? nullptr : found->second.get();
}

int32_t DailyCopyMapManager::TicketCount(int32_t copyId) const {
  const DailyCopyMapData* data = GetData(copyId);
  return data ? data->Count : 0;
}

framework::DateTime DailyCopyMapManager::TicketRefreshTime(int32_t copyId) const {
  const DailyCopyMapData* data = GetData(copyId);
  if (!data) return framework::TimeHelper::DateTimeNow();
  return framework::ClientTimeInfo::Instance().ToDateTime(data->TicketRefreshTime);
}

void DailyCopyMapManager::SetCopyMapData(int32_t copyId, int32_t count, int64_t ticketRefreshTime) {
  DailyCopyMapData* data = GetData(copyId);
  if (!data) return;
  data->SetData(count, ticketRefreshTime);
  const bool isOpen = !game::UnlockManager::Instance().IsLock(data->UnlockId(), false);
  // The dot needs both an open dungeon and at least one ticket; a locked dungeon with 3 tickets
  // shows none.
  game::RedDotManager::Instance().ChangeValue(ItemRedDot(copyId), isOpen && count > 0 ? 1 : 0);
}

void DailyCopyMapManager::ApplyAllData(const live::S2C_DailyCopyMapDataAllData& reply) {
  for (const live::S2C_DailyCopyMapData& entry : reply.datalist()) {
    // The reply has one refresh time for all dungeons, which is why StartTick can read it from the
    // first record.
    SetCopyMapData(entry.copyid(), entry.ticketcount(), reply.nextrefreshtime());
  }
  // StartTick leaves a running timer alone, so without this the new refresh time would be ignored.
  ClearRequestTick();
  StartTick();
  Raise(EGameEventEnum::CopyMapDataUpdate);
}

void DailyCopyMapManager::ApplyTicket(int32_t copyId, int32_t count) {
  DailyCopyMapData* data = GetData(copyId);
  if (!data) return KLog::Error("S2C_DailyCopyMapTicketHandler GetData is null,CopyId:{0}", copyId);
  // The count is set directly, not through SetData, which would also overwrite the refresh time.
  data->Count = count;
  game::RedDotManager::Instance().ChangeValue(ItemRedDot(copyId), count > 0 ? 1 : 0);
  Raise(EGameEventEnum::CopyMapDataUpdate);
}

void DailyCopyMapManager::AllData() {
  ClearRequestTick();
  StartTick();
}

void DailyCopyMapManager::StartTick() {
  if (m_dailyCopyMapDataList.empty()) return;
  const framework::TimeService& time = framework::ClientTimeInfo::Instance();
  // Measured against the server's clock, as the refresh time is a server time too; the device's
  // clock may be off.
  const auto span =
      time.ToDateTime(m_dailyCopyMapDataList.front()->TicketRefreshTime) - time.ToDateTime(time.ServerNow());
  const float seconds = std::chrono::duration<float>(span).count();
  // No timer is set for a time that has passed, such as the 0 of a cleared record, or while one is
  // running. A refresh 60 seconds away is asked for after 63, which gives the server time to hand
  // out the tickets.
  if (seconds <= 0 || CopyMapRequestTickTask) return;
  CopyMapRequestTickTask = framework::TimeTaskManager::Instance().AddTask(
      {this, &DailyCopyMapManager::OnCopyMapRequestTickTask}, seconds + DelayTimeRequest);
}

void DailyCopyMapManager::ClearRequestTick() {
  framework::TimeTaskManager::Instance().RemoveTask(CopyMapRequestTickTask);
  // StartTick and HasRequestTick take a set handle to mean a running timer, so it must be emptied
  // together with the removal.
  CopyMapRequestTickTask = {};
}

void DailyCopyMapManager::OnCopyMapRequestTickTask() {
  // The task has fired, so its handle is dropped before anything else can take it for a running
  // timer. The reply to the request below sets the next one.
  CopyMapRequestTickTask = {};
  KLog::Debug("OnCopyMapRequestTickTask RequestInitData");
  RequestInitData();
}

void DailyCopyMapManager::RequestNaData() {
  if (m_dispatcher.IsBound()) m_dispatcher.RequestCopyMapNaData();
}

void DailyCopyMapManager::RequestTowerData() {
  if (m_dispatcher.IsBound()) m_dispatcher.RequestCopyMapTowerData();
}

void DailyCopyMapManager::RequestBossData() {
  if (m_dispatcher.IsBound()) m_dispatcher.RequestCopyMapBossData();
}

void DailyCopyMapManager::RequestCopyMapBossRankData() {
  if (m_dispatcher.IsBound()) m_dispatcher.RequestCopyMapBossRankData();
}

void DailyCopyMapManager::RequestLadderEnter(const DailyCopyMapLadderManager& ladder, int32_t levelId) {
  if (!m_dispatcher.IsBound()) return;
  // This check spares a pointless request, but it works on the last count received. The server may
  // still refuse, and the dispatcher then shows the tip.
  if (ladder.GetTicketCount() <= 0) return game::ShowTip("ui_daily_copyamp_ticket_not_enough");
  if (ladder.CopyId == kTowerCopyId) {
    m_dispatcher.RequestCopyMapTowerEnter(ladder.CopyId, levelId);
  } else {
    m_dispatcher.RequestCopyMapNaEnter(ladder.CopyId, levelId);
  }
}

void DailyCopyMapManager::RequestNaEnter() { RequestLadderEnter(m_naManager, m_naManager.SelectLevelId); }

void DailyCopyMapManager::RequestTowerEnter() { RequestLadderEnter(m_towerManager, m_towerManager.SelectLevelId); }

void DailyCopyMapManager::RequestBossEnter() {
  // Without a current boss row there is nothing to enter, and the call ends without a tip.
  if (!m_dispatcher.IsBound() || !m_bossManager.CurBossCfg()) return;
  if (m_bossManager.GetTicketCount() <= 0) return game::ShowTip("ui_daily_copyamp_ticket_not_enough");
  m_dispatcher.RequestCopyMapBossEnter(kBossCopyId, 0);
}

void DailyCopyMapManager::RequestCopyMapBossDamage(int64_t damage) {
  // The level comes from the boss manager, because the fight's own LevelId is 0 in the boss
  // dungeon.
  if (m_dispatcher.IsBound()) m_dispatcher.RequestCopyMapBossDamage(m_bossManager.BattleLevel, damage);
}

void DailyCopyMapManager::ExitGame() {
  if (!m_battleData) return game::ShowTipText("CopyMapBattleData is null");
  // The fight's data is not cleared on leaving, so BattleData still gives the last dungeon
  // afterwards.
  if (m_dispatcher.IsBound()) m_dispatcher.RequestExitGame(m_battleData->CopyId);
}

void DailyCopyMapManager::RequestRestartBattle() {
  if (!m_battleData) return game::ShowTipText("CopyMapBattleData is null");
  // Only the dungeon's id is taken from the last fight; a ladder's level comes from its current
  // selection.
  if (m_dispatcher.IsBound()) m_dispatcher.RequestRestartBattle(m_battleData->CopyId);
}

void DailyCopyMapManager::EnterBattle(DailyCopyBattleDataPtr data, int32_t sceneId) {
  m_battleData = std::move(data);
  // The member is passed, not the parameter, which is empty after the move. Storing it first also
  // means that the hub already knows the new fight when the scene change begins.
  DailyCopyBattleMode::Enter(m_battleData, sceneId);
}

float DailyCopyMapManager::LadderDifficulty() const {
  if (!m_battleData) return 1.f;
  const DailyCopyMapLadderManager* ladder = m_battleData->CopyId == kNaCopyId      ? &m_naManager
                                            : m_battleData->CopyId == kTowerCopyId ? &m_towerManager
                                                                                   : nullptr;
  // Looked up by the level entered, not the one selected now. The boss dungeon has no ladder and
  // gives 1, as does a level that the ladder lacks.
  const DailyCopyMapLadderLevel* level = ladder ? ladder->GetLevelData(m_battleData->LevelId) : nullptr;
  return level ? static_cast<float>(level->Cfg.AttributeMultiplier) * kBasisPoint : 1.f;
}

}  // namespace emberwick::dungeons
