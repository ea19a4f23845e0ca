/*
 * Keeps the cherish gifts' records and derives locks and red dots from them. A data push rebuilds
 * all records and then raises the init event; a successful buy marks one gift taken, refreshes the
 * dots and raises the update event. Screens read the records through the getters and buy through
 * RequestBuyGift, which checks locally before the dispatcher sends. The id list, the records and
 * the dot names are filled together and cleared together.
 */
#include "features/gifts/cherish/cherish_gift_manager.h"

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using live::ErrorCode;

constexpr game::ErrorTip kBuyTips[] = {
    {ErrorCode::ERR_CherishGiftAlreadyGet, "ui_cherish_already_tip"},
    {ErrorCode::ERR_CherishGiftNotFound, "ui_cherish_not_found_cfg"},
    {ErrorCode::ERR_CherishGiftConditionEnough, "ui_cherish_lock"},
    {ErrorCode::ERR_CherishInvalidTime, "ui_cherish_invalid_time"},
};

CherishGiftManager& Gifts() { return CherishGiftManager::Instance(); }

void S2C_CherishGiftDataHandler(const live::S2C_CherishGiftData& push) {
  // An empty push is ignored: the present records stay and no event is raised.
  if (push.giftinfos_size() == 0) return;
  std::vector<CherishGiftInfo> infos;
  for (const live::S2C_CherishGiftInfo& entry : push.giftinfos()) {
    CherishGiftInfo& info = infos.emplace_back();
    info.Init(entry.cfgid());
    info.SetStauts(entry.status());
    info.SetPayId(entry.payid());
  }
  // The records are replaced before the event, so a listener that reads them at once finds the new
  // list.
  Gifts().InitAllData(push.endtime(), std::move(infos));
  GameEventController::Instance().OnEvent(EGameEventEnum::CherishGiftInitData);
}

void S2C_BuyCherishGiftHandler(const live::S2C_BuyCherishGift& push) {
  if (push.error() != 0) return CherishGiftManager::ErrorTips(push.error());
  // Status 1 stands for taken, since the checks here treat any value above 0 that way.
  Gifts().UpdateInfo(push.cfgid(), 1);
}

}  // namespace

void RegisterCherishGiftPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_CherishGiftDataHandler);
  handlers.Add(S2C_BuyCherishGiftHandler);
}

void CherishGiftInfo::Init(int32_t cfgId) {
  CfgId = cfgId;
  m_cfg = config::ConfigureManager::CfgTable().TbCherishGift().GetOrDefault(cfgId);
}

void CherishGiftInfo::ReSet() {
  CfgId = 0;
  Status = 0;
  m_cfg = nullptr;
}

const std::vector<config::CfgNeedItem>& CherishGiftInfo::RewardsCfg() const {
  // The result is a reference, so the empty case needs a vector that outlives the call.
  static const std::vector<config::CfgNeedItem> kNone;
  return m_cfg ? m_cfg->Rewards : kNone;
}

void CherishGiftDispatcher::RequestBuyGift(int32_t cfgId) {
  live::C2S_BuyCherishGift request;
  request.set_cfgid(cfgId);
  game::NetMgr::Instance().Send(request);
}

// Nests the gift's dot under the tab's: id 7 gives
// MAIN_UI_ACTIVITY|CHERISH_GIFT_TAG|CHERISH_GIFT_ITEM_TAG_7.
std::string CherishGiftManager::RedDotName(int32_t cfgId) {
  return std::string(kTabRedDot) + "|CHERISH_GIFT_ITEM_TAG_" + std::to_string(cfgId);
}

void CherishGiftManager::Init() {
  if (!m_disptercher) m_disptercher = std::make_unique<CherishGiftDispatcher>();
  m_disptercher->Init(this);
}

void CherishGiftManager::Dispose() {
  ClearData();
  if (m_disptercher) m_disptercher->Dispose();
  m_disptercher.reset();
}

void CherishGiftManager::ClearData() {
  m_List.clear();
  m_InfoDic.clear();
  reddotNameDic.clear();
}

void CherishGiftManager::InitAllData(int64_t, std::vector<CherishGiftInfo> infos) {
  ClearData();
  for (const CherishGiftInfo& info : infos) {
    const int32_t id = info.CfgId;
    if (!m_InfoDic.emplace(id, info).second) continue;
    m_List.push_back(id);
    reddotNameDic[id] = RedDotName(id);
  }
  // The dots need a second pass because IsLock looks up the previous gift, which may stand later
  // in the push and would still be missing in the first.
  for (const int32_t id : m_List) UpdateReddot(id);
}

void CherishGiftManager::UpdateInfo(int32_t cfgId, int32_t status) {
  // An id without a record changes nothing here, but the dots are still refreshed and the event is
  // still raised.
  if (auto found = m_InfoDic.find(cfgId); found != m_InfoDic.end()) found->second.SetStauts(status);
  // Taking one may have opened the next of the chain.
  for (const int32_t id : m_List) UpdateReddot(id);
  GameEventController::Instance().OnEvent(EGameEventEnum::CherishGiftUpdate, cfgId);
}

void CherishGiftManager::ErrorTips(int32_t error) { game::ShowErrorTip(error, kBuyTips); }

// Only the direct predecessor counts. If gift 2 has PreId 1, it is locked while gift 1 has status
// 0 and opens at status 1. A PreId of 0 or less marks the start of a chain.
bool CherishGiftManager::IsLock(int32_t cfgId) const {
  const CherishGiftInfo* info = GetInfo(cfgId);
  if (!info || !info->Cfg()) return true;
  const int32_t preId = info->PreId();
  if (preId <= 0) return false;
  const CherishGiftInfo* previous = GetInfo(preId);
  return !previous || previous->Status <= 0;
}

// The pointer leads into the map: UpdateInfo changes the record in place, but ClearData and
// InitAllData end its life, so do not keep it across a data push.
const CherishGiftInfo* CherishGiftManager::GetInfo(int32_t cfgId) const {
  const auto found = m_InfoDic.find(cfgId);
  return found == m_InfoDic.end() ? nullptr : &found->second;
}

std::vector<const CherishGiftInfo*> CherishGiftManager::GetInfos() const {
  std::vector<const CherishGiftInfo*> infos;
  for (const int32_t id : m_List) infos.push_back(GetInfo(id));
  return infos;
}

void CherishGiftManager::UpdateReddot(int32_t cfgId) {
  const auto name = reddotNameDic.find(cfgId);
  const CherishGiftInfo* info = GetInfo(cfgId);
  if (name == reddotNameDic.end() || !info) return;
  // A paid gift never lights its dot. A gift without a row counts as free but also as locked, so
  // it stays dark too. Writing 0 otherwise puts out the dot of a gift just taken.
  const bool takeable = info->IsFree() && info->Status <= 0 && !IsLock(cfgId);
  game::RedDotManager::Instance().ChangeValue(name->second, takeable ? 1 : 0);
}

// Checks run from missing to taken to locked, so a taken gift gets the already-taken tip even if
// it is also locked. The record changes only when the server's answer arrives.
void CherishGiftManager::RequestBuyGift(int32_t cfgId) {
  const CherishGiftInfo* info = GetInfo(cfgId);
  if (!info) return game::ShowTip("ui_cherish_not_found_cfg");
  if (info->Status > 0) return game::ShowTip("ui_cherish_already_tip");
  if (IsLock(cfgId)) return game::ShowTip("ui_cherish_lock");
  if (m_disptercher) m_disptercher->RequestBuyGift(cfgId);
}

}  // namespace emberwick::gifts
