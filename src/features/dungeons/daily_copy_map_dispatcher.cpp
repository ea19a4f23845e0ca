/*
 * Sends the dungeon requests and applies what comes back. Most request coroutines wait for the
 * reply, stop if there is none, if it is a refusal or if the hub was unbound meanwhile, and then
 * update the hub or one of its managers. Events are raised after the new state is stored, so that
 * listeners read current values. A granted entry builds the fight's data and hands it to the hub,
 * which changes the scene. Pushes come in outside a request and reach the hub through its
 * singleton.
 */
#include "features/dungeons/daily_copy_map_dispatcher.h"

#include <fmt/format.h>

#include "config/configure_manager.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/battle_mode/scene_gate.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/dungeons.h"
#include "protocol/live/error_code.h"

namespace emberwick::dungeons {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using live::ErrorCode;

// Of the rank pushes, the boss's damage rank.
constexpr int32_t kBossRank = 1;

void Raise(EGameEventEnum event) { GameEventController::Instance().OnEvent(event); }

// Whether the reply may be applied; a refusal shows its tip.
template <class Reply>
bool Succeeded(const Reply& reply) {
  if (reply.error() == ErrorCode::ERR_Success) return true;
  // The tip is shown here, so a caller only has to stop on false.
  DailyCopyMapDispatcher::Tips(reply.error());
  return false;
}

// The two ladders' rows are different types with the same field names, hence the template. The
// level's id goes into the fight's data, where LadderDifficulty later finds the multiplier by it,
// whatever the screen has selected by then.
template <class Row>
DailyCopyBattleDataPtr LadderBattle(int32_t copyMapId, const Row& row) {
  auto data = std::make_shared<DailyCopyBattleData>();
  data->SetTarget(row.LevelType, row.TypeValue);
  data->ShowFightUI = true;
  data->KillBossEndFight = true;
  data->CopyId = copyMapId;
  data->LevelId = row.Id;
  // SetReward copies the items into props, so this temporary list may die right after the call.
  data->SetReward(std::vector<config::CfgNeedItem>(row.Rewards));
  return data;
}

// The push carries a count but no refresh time, so the record's time and the refresh timer stay as
// they are.
void S2C_DailyCopyMapTicketHandler(const live::S2C_DailyCopyMapTicket& push) {
  DailyCopyMapManager::Instance().ApplyTicket(push.copyid(), push.ticketcount());
}

void S2C_RankDataHandler(const live::S2C_RankData& push) {
  // The boss manager decides whether the push concerns it; the event is raised only when it takes
  // the push.
  if (!DailyCopyMapManager::Instance().BossManager().OnRankPush(push)) return;
  Raise(EGameEventEnum::CopyMapBossRankUpdate);
}

}  // namespace

void RegisterDungeonPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_DailyCopyMapTicketHandler);
  handlers.Add(S2C_RankDataHandler);
}

void DailyCopyMapDispatcher::Tips(int32_t errCode) {
  switch (errCode) {
    case ErrorCode::ERR_DailyCopyMapTicketNotEnough: return game::ShowTipText("进入每日副本门票不足");
    case ErrorCode::ERR_DailyCopyMapNotFind: return game::ShowTipText("无法找到副本配置ID");
    // Codes without a text of their own still show their number, so that a player can report it.
    default: return game::ShowTipText(fmt::format("未知错误Code:{}", errCode));
  }
}

GameTask<> DailyCopyMapDispatcher::RequestDailyCopyMapDataAllData() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_DailyCopyMapDataAllData(), game::OnFailure{});
  // The order matters. The reply is tested before it is read, and a refusal shows its tip even if
  // the hub is gone. m_manager is tested after the wait, because Dispose may have set it to null
  // while the reply was under way; a test before the call would not cover that.
  if (!reply || !Succeeded(*reply) || !m_manager) co_return;
  m_manager->ApplyAllData(*reply);
}

GameTask<> DailyCopyMapDispatcher::RequestCopyMapNaData() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_DailyCopyMapNaData(), game::OnFailure{});
  if (!reply || !Succeeded(*reply) || !m_manager) co_return;
  // This also moves the selection to the finished level, so each reload of the ladder undoes the
  // player's own pick.
  m_manager->NaManager().SetFinishedLevelId(reply->levelid());
  Raise(EGameEventEnum::CopyMapNaDataUpdate);
}

GameTask<> DailyCopyMapDispatcher::RequestCopyMapTowerData() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_DailyCopyMapTowerData(), game::OnFailure{});
  if (!reply || !Succeeded(*reply) || !m_manager) co_return;
  m_manager->TowerManager().SetFinishedLevelId(reply->levelid());
  Raise(EGameEventEnum::CopyMapTowerDataUpdate);
}

GameTask<> DailyCopyMapDispatcher::RequestCopyMapBossData() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_DailyCopyMapBossData(), game::OnFailure{});
  if (!reply || !Succeeded(*reply) || !m_manager) co_return;
  DailyCopyMapBossManager& boss = m_manager->BossManager();
  boss.SetBossData(reply->levelid());
  boss.NextTime = reply->nextrefreshtime();
  boss.Point = reply->point();
  // Raised once all three values are in place, so that a listener never sees a new level with the
  // old time or points.
  Raise(EGameEventEnum::CopyMapBossDataUpdate);
}

// The second parameter is unnamed because it is ignored; the hub passes 0.
GameTask<> DailyCopyMapDispatcher::RequestCopyMapBossEnter(int32_t copyMapId, int32_t) {
  live::C2S_DailyCopyMapBossEnter request;
  request.set_copymapid(copyMapId);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply || !Succeeded(*reply) || !m_manager) co_return;
  // Looked up again although the hub tested it before sending: the boss data may have changed
  // during the wait.
  const config::CfgDailyCopyMapBossBase* boss = m_manager->BossManager().CurBossCfg();
  if (!boss) co_return KLog::Error("DailyCopyMapDispatcher.RequestCopyMapBossEnter CurBossData is null");
  auto data = std::make_shared<DailyCopyBattleData>();
  data->CopyId = copyMapId;
  // LevelId stays 0, KillBossEndFight stays false and the reward list stays empty, unlike on a
  // ladder.
  data->SetTarget(boss->LevelType, boss->TypeValue);
  data->ShowFightUI = true;
  m_manager->EnterBattle(std::move(data), boss->SceneConfig);
}

// `levels` is a callable rather than a table, so the table is fetched after the reply and no
// reference to it is held across the wait. The arguments are taken by value for the same reason:
// they must survive the suspension. `caller` is a bare pointer and needs a string that lives as
// long, such as a literal.
template <class Request, class Levels>
GameTask<> DailyCopyMapDispatcher::RequestLadderEnter(int32_t copyMapId, int32_t levelId, Levels levels,
                                                      const char* caller) {
  Request request;
  request.set_copymapid(copyMapId);
  request.set_levelid(levelId);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  if (!reply || !Succeeded(*reply) || !m_manager) co_return;
  const auto* row = levels().GetOrDefault(levelId);
  if (!row) co_return KLog::Error("DailyCopyMapDispatcher.{0} GetOrDefault is null,LevelId:{1}", caller, levelId);
  m_manager->EnterBattle(LadderBattle(copyMapId, *row), row->SceneConfig);
}

GameTask<> DailyCopyMapDispatcher::RequestCopyMapNaEnter(int32_t copyMapId, int32_t levelId) {
  // The task is passed on without a co_await of its own. decltype(auto) keeps the accessor's exact
  // return type, so a table returned by reference is not copied.
  return RequestLadderEnter<live::C2S_DailyCopyMapNaEnter>(
      copyMapId, levelId,
      []() -> decltype(auto) { return config::ConfigureManager::CfgTable().TbDailyCopyMapNaLevel(); },
      "RequestCopyMapNaEnter");
}

GameTask<> DailyCopyMapDispatcher::RequestCopyMapTowerEnter(int32_t copyMapId, int32_t levelId) {
  return RequestLadderEnter<live::C2S_DailyCopyMapTowerEnter>(
      copyMapId, levelId,
      []() -> decltype(auto) { return config::ConfigureManager::CfgTable().TbDailyCopyMapTowerLevel(); },
      "RequestCopyMapTowerEnter");
}

GameTask<> DailyCopyMapDispatcher::RequestExitGame(int32_t copyId) {
  live::C2S_DailyCopyMapExit request;
  request.set_copyid(copyId);
  // A refused or failed exit leaves anyway: staying would trap the player in the dungeon. A refusal shows its tip.
  if (const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{})) Succeeded(*reply);
  // Runs only after the call has ended, one way or the other. It does not touch m_manager, so it
  // needs no test for an unbound hub.
  game::EnterCity();
}

void DailyCopyMapDispatcher::RequestRestartBattle(int32_t copyId) {
  // The calls go back through the hub instead of straight to the requests here, because the hub
  // holds the ticket check and the selected level. If level 5 was fought and the screen has since
  // moved to 4, level 4 is entered.
  if (!m_manager) return;
  // A fresh entry, with its ticket check; a ladder enters the level that its screen has selected.
  switch (copyId) {
    case kTowerCopyId: return m_manager->RequestTowerEnter();
    case kNaCopyId: return m_manager->RequestNaEnter();
    case kBossCopyId: return m_manager->RequestBossEnter();
    default: return;
  }
}

GameTask<> DailyCopyMapDispatcher::RequestCopyMapBossDamage(int32_t levelId, int64_t damage) {
  live::C2S_DailyCopyMapBossDamage request;
  request.set_damage(damage);
  request.set_levelid(levelId);
  // Nothing from the reply is stored; it is awaited only so that a refusal shows its tip.
  if (const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{})) Succeeded(*reply);
}

void DailyCopyMapDispatcher::RequestCopyMapBossRankData() {
  live::C2S_RankData request;
  request.set_ranktype(kBossRank);
  // Send does not wait, so there is no reply to test here. The rank arrives in
  // S2C_RankDataHandler, which raises the event.
  game::NetMgr::Instance().Send(request);
}

}  // namespace emberwick::dungeons
