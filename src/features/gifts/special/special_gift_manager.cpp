/*
 * Keeps the special gifts the server has offered this player and reports their changes to the
 * screens. Gifts arrive in the reply to the initial request or singly by push, and both ways build
 * them with MakeGift and file them through Store, which keeps a map for lookup and a list for
 * order in step. Purchases and removals are also settled by push: sending a buy request changes
 * nothing locally. Init must run before a request, since without a dispatcher the requests do
 * nothing.
 */
#include "features/gifts/special/special_gift_manager.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "features/gifts/special/ui/ui_special_gift_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;
using framework::Localize;

SpecialGiftPtr MakeGift(const live::S2C_SpecialGiftInfo& info) {
  auto gift = std::make_shared<SpecialGiftData>();
  gift->Init(info.giftid(), info.pid(), info.endtime(), &info.itemlist());
  return gift;
}

void S2C_SpecialGiftAddHandler(const live::S2C_SpecialGiftAdd& push) {
  // The error check alone is not enough: a push without gift data would otherwise file a gift with
  // id 0.
  if (push.error() != 0 || !push.has_giftinfo()) return;
  RoleSpecialGift().AddGift(MakeGift(push.giftinfo()));
}

void S2C_SpecialGiftRemoveHandler(const live::S2C_SpecialGiftRemove& push) {
  if (push.error() != 0) return;
  RoleSpecialGift().RemoveGift(push.giftid());
}

void S2C_SpecialGiftBuyHandler(const live::S2C_SpecialGiftBuy& push) {
  // The error is passed on rather than dropped as in the other two handlers, because OnBuy has a
  // message for one of them.
  RoleSpecialGift().OnBuy(push.giftid(), push.error());
}

}  // namespace

void RegisterSpecialGiftPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_SpecialGiftAddHandler);
  handlers.Add(S2C_SpecialGiftRemoveHandler);
  handlers.Add(S2C_SpecialGiftBuyHandler);
}

void SpecialGiftData::Init(int32_t giftId, int32_t payId, int64_t time, const ItemList* rewardList) {
  GiftId = giftId;
  EndTime = time;
  PayId = payId;
  m_rewardList.clear();
  // May be null when the table has no row for the id; the three text getters then return empty
  // text.
  m_cfgSpecialGift = config::ConfigureManager::CfgTable().TbSpecialGift().GetOrDefault(giftId);
  if (!rewardList) return;
  for (const live::ItemInfo& entry : *rewardList)
    m_rewardList.emplace_back(entry.itemid(), entry.count(), entry.bind(), false);
}

// Gifts are shared pointers, so whoever still holds one after its removal sees an empty gift
// rather than old data.
void SpecialGiftData::ReSet() {
  GiftId = 0;
  EndTime = 0;
  PayId = 0;
  m_rewardList.clear();
  m_cfgSpecialGift = nullptr;
}

std::string SpecialGiftData::Name() const { return m_cfgSpecialGift ? Localize(m_cfgSpecialGift->GiftName) : ""; }
std::string SpecialGiftData::GiftDesc() const { return m_cfgSpecialGift ? Localize(m_cfgSpecialGift->GiftDesc) : ""; }
std::string SpecialGiftData::ValueDesc() const { return m_cfgSpecialGift ? Localize(m_cfgSpecialGift->ValueDesc) : ""; }

void SpecialGiftDispatcher::SendBuy(int32_t giftId) {
  live::C2S_SpecialGiftBuy request;
  request.set_giftid(giftId);
  game::NetMgr::Instance().Send(request);
}

GameTask<> SpecialGiftDispatcher::SendInitData() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_SpecialGiftData{});
  // An error carries nothing else.
  if (reply.error() != 0 || !m_manager) co_return;
  // The gifts are all built before the manager sees them, so that they are filed together and
  // announced once.
  std::vector<SpecialGiftPtr> list;
  for (const live::S2C_SpecialGiftInfo& info : reply.giftinfolist()) list.push_back(MakeGift(info));
  m_manager->InitAllData(list);
}

void SpecialGiftManager::Init() {
  m_giftDic.clear();
  m_giftList.clear();
  // The old dispatcher is disposed before it is replaced, so a repeated Init leaves just one tied
  // to this manager.
  if (m_dispatcher) m_dispatcher->Dispose();
  m_dispatcher = std::make_unique<SpecialGiftDispatcher>();
  m_dispatcher->Init(this);
}

void SpecialGiftManager::Dispose() {
  if (m_dispatcher) m_dispatcher->Dispose();
  m_dispatcher.reset();
}

void SpecialGiftManager::ClearData() {
  // Each gift is blanked before the containers let go of it, for the sake of any other holder.
  for (const SpecialGiftPtr& gift : m_giftList) gift->ReSet();
  m_giftDic.clear();
  m_giftList.clear();
}

void SpecialGiftManager::RequestInitData() {
  if (m_dispatcher) m_dispatcher->SendInitData();
}

bool SpecialGiftManager::Store(const SpecialGiftPtr& data) {
  // emplace does not overwrite: if gift 7 is already held, a second gift 7 is refused and logged,
  // and the first stays. The list is extended only after the map accepts, so both hold the same
  // gifts.
  if (!m_giftDic.emplace(data->GiftId, data).second) {
    KLog::Error("SpecialGiftManager AddGift Error, id = {0}", data->GiftId);
    return false;
  }
  m_giftList.push_back(data);
  return true;
}

void SpecialGiftManager::InitAllData(const std::vector<SpecialGiftPtr>& list) {
  for (const SpecialGiftPtr& gift : list) {
    if (!Store(gift)) return;
  }
  // One event stands for the whole list, where AddGift raises one for each gift.
  GameEventController::Instance().OnEvent(EGameEventEnum::SpecialGiftDataInit);
}

void SpecialGiftManager::AddGift(const SpecialGiftPtr& data) {
  if (Store(data)) GameEventController::Instance().OnEvent(EGameEventEnum::SpecialGiftDataAdd, data->GiftId);
}

void SpecialGiftManager::RemoveGift(int32_t giftId) {
  const auto found = m_giftDic.find(giftId);
  if (found == m_giftDic.end()) return KLog::Error("SpecialGiftManager RemoveGift Error, id = {0}", giftId);
  // This copy keeps the gift alive once the map and the list have dropped it, so that it can still
  // be blanked below.
  const SpecialGiftPtr gift = found->second;
  m_giftDic.erase(found);
  std::erase(m_giftList, gift);
  gift->ReSet();
  // Raised after the gift has left both containers, so a listener that reads them no longer finds
  // it. The id comes from the parameter, since the gift's own is 0 by now.
  GameEventController::Instance().OnEvent(EGameEventEnum::SpecialGiftDataRemove, giftId);
  // Whichever gift it shows; a panel that is not shown is left alone, and so is the screen above it.
  UISpecialGiftPanel::HideIfShown();
}

SpecialGiftData* SpecialGiftManager::GetGiftData(int32_t giftId) const {
  const auto found = m_giftDic.find(giftId);
  return found == m_giftDic.end() ? nullptr : found->second.get();
}

void SpecialGiftManager::RequestBuy(int32_t giftId) {
  if (m_dispatcher) m_dispatcher->SendBuy(giftId);
}

void SpecialGiftManager::OnBuy(int32_t giftId, int32_t error) {
  const SpecialGiftData* gift = GetGiftData(giftId);
  // The name and the rewards are read from the held gift, so a result that arrives after the
  // gift's removal shows nothing.
  if (!gift) return;
  auto& tips = game::TipsSystemManager::Instance();
  // Tested before the general error check, which would otherwise end the call without this
  // message.
  if (error == live::ErrorCode::ERR_SpecialGiftPurchased) {
    return tips.AddMessage(Localize("ui_special_buy_repeat", gift->Name()), 1);
  }
  if (error != 0) return;
  game::GetItemDetailManager::ShowGetItemDetailPanel(gift->RewardList());
  tips.AddMessage(Localize("ui_special_buy_success", gift->Name()), 1);
}

}  // namespace emberwick::gifts
