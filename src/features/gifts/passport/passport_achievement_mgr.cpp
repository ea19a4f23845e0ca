/*
 * Keeps the passports, works out which levels can be claimed and drives their red dots. Config
 * gives the passports and the reward rows by group; a server push then names the group, which
 * decides the levels a passport has. Each change of purchase or points goes through
 * CalculationRewardStatus, which rebuilds the claimable ids, and then through
 * CalculationAllRedDot, which reads them, so that order matters. Requests are checked here and
 * sent by the dispatcher; purchases come back as pushes, while a claim waits for its own reply.
 */
#include "features/gifts/passport/passport_achievement_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "game/unlocks/unlock_define.h"
#include "game/unlocks/unlock_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/passport.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using live::ErrorCode;

// Serves a claim twice: for a call that fails and for an error code inside the reply.
constexpr game::ErrorTip kClaimTips[] = {{ErrorCode::ERR_PassportIsNotOpen, "ui_passport_not_open"}};

PassportAchievementMgr& Passports() { return PassportAchievementMgr::Instance(); }

// Passes ready text instead of a localization key; it tells the player that no passport with this
// id was found.
void ShowNoPassport(int32_t passportId) { game::ShowTipText(fmt::format("找不到通行证Id:{0}", passportId)); }

void S2C_GetPassportDataHandler(const live::S2C_GetPassportData& push) {
  if (push.error() != 0) return KLog::Debug("S2C_GetPassportDataHandler Error:{0}", push.error());
  PassportAchievementMgr& manager = Passports();
  for (const live::S2C_PassportInfo& info : push.passportlist()) {
    PasssportAchievementData* passport = manager.GetPassportData(info.id());
    // An id without a config row is skipped, and the rest of the list still applies.
    if (!passport) continue;
    passport->IsBuy = info.isbuy() > 0;
    passport->SetStatus(info.status());
    passport->SetPoint(info.point());
    passport->SetEndTime(info.time());
    // Must come before the statuses below: it rebuilds the level list, which would throw away any
    // status already set.
    manager.SetPassportGroup(info.id(), info.groupid());
    for (const live::S2C_PassportRewardInfo& entry : info.rewardinfos()) {
      if (PassportAchievementReward* level = passport->GetReward(entry.rewardid())) level->Status = entry.status();
    }
    // Runs once purchase, levels and statuses are all in place, since it reads each of them.
    passport->CalculationRewardStatus();
  }
  // Dots are refreshed after the whole list.
  manager.SyncData();
}

void S2C_PassportBuyHandler(const live::S2C_PassportBuy& push) {
  if (push.error() != 0) return KLog::Debug("S2C_PassportBuyHandler Error:{0}", push.error());
  // The claimable levels and dots are up to date before the event goes out, so listeners can read
  // them straight away.
  Passports().SetPassportBuy(push.id(), true);
  GameEventController::Instance().OnEvent(EGameEventEnum::PassportRewardBuy, push.id());
}

void S2C_PassportPointHandler(const live::S2C_PassportPoint& push) {
  if (push.error() != 0) return KLog::Debug("S2C_PassportPointHandler Error:{0}", push.error());
  // SetPassportPoint raises its own event, so none is sent here.
  Passports().SetPassportPoint(push.id(), push.point());
}

}  // namespace

void RegisterPassportPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_GetPassportDataHandler);
  handlers.Add(S2C_PassportBuyHandler);
  handlers.Add(S2C_PassportPointHandler);
}

int32_t PassportLeftSeconds(int64_t endTimeMs, int64_t serverNowMs) {
  // Division cuts toward zero: 3,500 ms before the end gives 3, and 1,500 ms after it gives -1.
  // Anything less than a second on either side gives 0.
  const int64_t left = (endTimeMs - serverNowMs) / 1000;
  // Clamped before the cast, so an end very far away gives the largest int32_t instead of a
  // wrapped number.
  return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

// Fills in what config knows. The levels stay empty until SetPassportGroup picks a group for this
// passport.
void PasssportAchievementData::Init(const config::CfgPassportBase& row) {
  Id = row.Id;
  Type = static_cast<EPassportType>(row.Type);
  IsBuy = false;
  EndTime = 0;
  Rewards.clear();
  m_canGetRewardIds.clear();
  BuyGetRewards.clear();
  for (const config::CfgNeedItem& item : row.Rewards) BuyGetRewards.emplace_back(item.Id, item.Num, false);
  PayId = row.Payid;
  OpenUiName = row.OpenUi;
}

// Replaces all levels, so statuses set earlier are lost and pointers from GetReward no longer
// hold. The rows must outlive the passport, as Cfg keeps pointing at them.
void PasssportAchievementData::SetRewardList(const std::vector<const config::CfgPassportReward*>& rows) {
  Rewards.clear();
  for (const config::CfgPassportReward* row : rows) {
    PassportAchievementReward& level = Rewards.emplace_back();
    level.PassId = Id;
    level.Id = row->Id;
    level.SetLevel(row->Level);
    level.NormalRewards = row->Rewards;
    level.HighRewards = row->RewardsHigh;
    level.NeedItemCount = row->NeedItem.Num;
    level.NeedItemId = row->NeedItem.Id;
    level.Cfg = row;
  }
}

// Rebuilds the claimable ids from the purchase flag, the level statuses and the items the player
// holds. It has to run again after any of these changes, or claims and dots work from an old list.
void PasssportAchievementData::CalculationRewardStatus() {
  m_canGetRewardIds.clear();
  for (PassportAchievementReward& level : Rewards) {
    // A level at status 0 moves to 1 when it needs no item or the bag holds enough: with 50
    // needed, 49 leaves it at 0 and 50 raises it. It is not lowered again here if the items are
    // spent later.
    if (level.Status == 0 && (level.NeedItemId == 0 || game::RolePlayerManager::Instance().GetPackageItemNumber(
                                                           level.NeedItemId) >= level.NeedItemCount)) {
      level.Status = 1;
    }
    // Status 1 can be claimed by everyone, status 2 only with a bought passport. With levels at 1,
    // 2 and 0, the last still short of items, the list holds one id before the purchase and two
    // after it.
    if (level.Status == 1 || (level.Status == 2 && IsBuy)) m_canGetRewardIds.push_back(level.Id);
  }
}

// Gives null for an unknown level. The pointer is valid until the level list is rebuilt or
// cleared.
PassportAchievementReward* PasssportAchievementData::GetReward(int32_t levelId) {
  for (PassportAchievementReward& level : Rewards) {
    if (level.Id == levelId) return &level;
  }
  return nullptr;
}

// Levels stay and go back to status 0, so the config part needs no rebuilding.
void PasssportAchievementData::ClearData() {
  for (PassportAchievementReward& level : Rewards) level.Status = 0;
  Point = 0;
  IsBuy = false;
  Status = 0;
}

void PasssportAchievementData::Dispose() {
  Rewards.clear();
  m_canGetRewardIds.clear();
}

void PassprotAchievementDispatcher::RequestInitData(int32_t passportId) {
  live::C2S_GetPassportData request;
  request.set_id(passportId);
  game::NetMgr::Instance().Send(request);
}

void PassprotAchievementDispatcher::RequestBuyPassport(int32_t passportId) {
  live::C2S_PassportBuy request;
  request.set_id(passportId);
  game::NetMgr::Instance().Send(request);
}

// The ids are taken by value because the caller passes the passport's own list, which a push may
// rebuild while this waits for the reply.
GameTask<> PassprotAchievementDispatcher::RequestGetReward(int32_t passportId, std::vector<int32_t> levelIds) {
  live::C2S_GetPassportReward request;
  request.set_id(passportId);
  for (const int32_t id : levelIds) request.add_rewardids()->set_id(id);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{kClaimTips});
  // The order counts: a missing reply stops the check before its error is read, and an error has
  // shown its tip by the time this returns.
  if (!reply || game::ShowErrorTip(reply->error(), kClaimTips) || !m_passportAchievementMgr) co_return;
  for (const live::S2C_PassportRewardInfo& entry : reply->rewardlist()) {
    m_passportAchievementMgr->SetRewardStatus(reply->passportid(), entry.rewardid(), entry.status());
  }
  // Sent once after all levels have their new status, with the passport id from the reply.
  GameEventController::Instance().OnEvent(EGameEventEnum::PassportRewardUpdate, reply->passportid());
}

void PassportAchievementMgr::Init() {
  m_passportData.clear();
  m_passportRewardCfgDict.clear();
  // A second Init keeps the existing dispatcher and binds it to this manager again.
  if (!m_dispatcher) m_dispatcher = std::make_unique<PassprotAchievementDispatcher>();
  m_dispatcher->Init(this);
  BuildLocalData();
}

void PassportAchievementMgr::BuildLocalData() {
  m_passportData.clear();
  m_passportRewardCfgDict.clear();
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  for (const config::CfgPassportReward& row : tables.TbPassportReward().DataList()) {
    // Groups the rows by GroupId in table order, as pointers into the config table: rows of groups
    // 1, 1, 2 give a list of two and a list of one.
    m_passportRewardCfgDict[row.GroupId].push_back(&row);
  }
  for (const config::CfgPassportBase& row : tables.TbPassportBase().DataList()) m_passportData[row.Id].Init(row);
}

void PassportAchievementMgr::Dispose() {
  if (m_dispatcher) m_dispatcher->Dispose();
  m_dispatcher.reset();
}

void PassportAchievementMgr::ClearData() {
  for (auto& [id, passport] : m_passportData) passport.ClearData();
}

void PassportAchievementMgr::RequestInitData() {
  // While the passport feature is locked nothing is requested, so the passports keep their local
  // values.
  if (game::UnlockManager::Instance().IsLock(game::UnlockDefine::PASSPORT_NORMAL_UNLOCK_ID, true)) return;
  // Asks with id 0 instead of one passport's id; the answer is a list that the handler works
  // through.
  if (m_dispatcher) m_dispatcher->RequestInitData(0);
}

// Checked from the most basic condition on, so the player gets one tip with the first reason that
// applies. The purchase itself is recorded when the server's push arrives.
void PassportAchievementMgr::RequestBuyPassport(int32_t passportId) {
  const PasssportAchievementData* passport = GetPassportData(passportId);
  if (!passport) return ShowNoPassport(passportId);
  if (!passport->IsOpen()) return game::ShowTip("ui_passport_not_open");
  if (passport->IsBuy) return game::ShowTip("ui_passport_already_buy");
  if (m_dispatcher) m_dispatcher->RequestBuyPassport(passportId);
}

void PassportAchievementMgr::RequestGetReward(int32_t passportId) {
  const PasssportAchievementData* passport = GetPassportData(passportId);
  if (!passport) return ShowNoPassport(passportId);
  if (!passport->IsOpen()) return game::ShowTip("ui_passport_not_open");
  if (passport->GetCanGetRewardIds().empty()) return game::ShowTip("ui_passport_unavailable_get");
  // Claims all claimable levels in one request.
  if (m_dispatcher) m_dispatcher->RequestGetReward(passportId, passport->GetCanGetRewardIds());
}

PasssportAchievementData* PassportAchievementMgr::GetPassportData(int32_t passportId) {
  const auto found = m_passportData.find(passportId);
  return found == m_passportData.end() ? nullptr : &found->second;
}

bool PassportAchievementMgr::IsBuyPassport(int32_t passportId) {
  const PasssportAchievementData* passport = GetPassportData(passportId);
  // An unknown passport counts as not bought.
  return passport && passport->IsBuy;
}

void PassportAchievementMgr::SetPassportBuy(int32_t passportId, bool isBuy) {
  PasssportAchievementData* passport = GetPassportData(passportId);
  if (!passport) return;
  passport->IsBuy = isBuy;
  // A purchase makes levels at status 2 claimable, so the list is rebuilt before the dots are read
  // from it.
  passport->CalculationRewardStatus();
  CalculationAllRedDot(passportId);
}

void PassportAchievementMgr::SetPassportPoint(int32_t passportId, int32_t point) {
  PasssportAchievementData* passport = GetPassportData(passportId);
  if (!passport) return;
  passport->SetPoint(point);
  // Levels are checked against items in the bag, not against the point value just stored.
  passport->CalculationRewardStatus();
  CalculationAllRedDot(passportId);
  GameEventController::Instance().OnEvent(EGameEventEnum::PassportPointUpdate, passportId, point);
}

void PassportAchievementMgr::SetPassportGroup(int32_t passportId, int32_t groupId) {
  PasssportAchievementData* passport = GetPassportData(passportId);
  const auto rows = m_passportRewardCfgDict.find(groupId);
  // All checks come before any change, so an unknown or empty group leaves the passport with its
  // present levels.
  if (!passport || rows == m_passportRewardCfgDict.end() || rows->second.empty()) return;
  passport->SetGroupId(groupId);
  passport->SetRewardList(rows->second);
}

void PassportAchievementMgr::SetRewardStatus(int32_t passportId, int32_t levelId, int32_t status) {
  PasssportAchievementData* passport = GetPassportData(passportId);
  PassportAchievementReward* level = passport ? passport->GetReward(levelId) : nullptr;
  if (!level) return;
  level->Status = status;
  // Only this level's dot can have changed, so the others are left alone.
  CalculationRedDot(passportId, levelId);
}

void PassportAchievementMgr::CalculationRedDot(int32_t passportId, int32_t levelId) {
  PasssportAchievementData* passport = GetPassportData(passportId);
  const PassportAchievementReward* level = passport ? passport->GetReward(levelId) : nullptr;
  if (!level) return;
  // Same status rule as the claimable list, but the passport must be open too: a bought passport
  // with a level at 2 gives 1 while open and 0 once closed.
  const bool claimable = passport->IsOpen() && (level->Status == 1 || (level->Status == 2 && passport->IsBuy));
  game::RedDotManager::Instance().ChangeValue(GetRedDotNameByRewardId(passportId, levelId), claimable ? 1 : 0);
}

void PassportAchievementMgr::CalculationAllRedDot(int32_t passportId) {
  PasssportAchievementData* passport = GetPassportData(passportId);
  if (!passport) return;
  // Goes through the ids that CalculationRewardStatus collected, so that has to run first.
  for (const int32_t levelId : passport->GetCanGetRewardIds()) CalculationRedDot(passportId, levelId);
}

void PassportAchievementMgr::SyncData() {
  for (const auto& [id, passport] : m_passportData) CalculationAllRedDot(id);
}

const std::string& PassportAchievementMgr::GetRedDotNameByRewardId(int32_t passportId, int32_t levelId) {
  auto [entry, added] = m_redDotNameByRewardIdCache.try_emplace(levelId);
  if (added) {
    entry->second = fmt::format("{}|PASSPORT_SUB_TAG_{}|PASSPORT_ITEM_TAG_{}", kTabRedDot, passportId, levelId);
  }
  return entry->second;
}

}  // namespace emberwick::gifts
