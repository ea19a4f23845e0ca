/*
 * Keeps the current offer and turns pushes, clicks and buy requests into its state. A data push
 * enters through InitData, which rebuilds the rewards, raises the update event and sets the red
 * dot. A purchase goes out through the dispatcher, and its answer shows the rewards of LastGiftId,
 * the id noted when the request was made. The offer id itself changes only in InitData and
 * ClearData.
 */
#include "features/gifts/first_gift/first_gift_manager.h"

#include <chrono>

#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "features/gifts/first_gift/ui/ui_first_gift_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {
namespace {

using framework::DateTime;

// The local save keeps a click as ticks of 100 ns since year 1, on the local clock.
int64_t TicksOf(DateTime time) {
  // One millisecond is 10,000 ticks of 100 ns; kUnixEpochTicks then moves the zero point from 1970
  // back to year 1.
  return time.time_since_epoch().count() * Clock::kTicksPerMillisecond + Clock::kUnixEpochTicks;
}
DateTime DateTimeOfTicks(int64_t ticks) {
  // No saved click gives the 1970 epoch, a day that never equals today, so a gift on offer lights
  // the dot.
  if (ticks <= 0) return DateTime{};
  return DateTime(std::chrono::milliseconds((ticks - Clock::kUnixEpochTicks) / Clock::kTicksPerMillisecond));
}

bool IsSameDay(DateTime a, DateTime b) {
  // Compares calendar days, not elapsed time: 23:59 and 00:01 are two minutes apart but differ,
  // while 00:00 and 23:59 of one date match.
  return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

void S2C_GetFirstGiftDataHandler(const live::S2C_GetFirstGiftData& push) {
  // On an error the offer held so far stays as it is.
  if (push.error() != 0) return game::ShowTip("ui_first_gift_data_err");
  RoleFirstGift().InitData(push.giftid());
}

void S2C_FirstGift_BuyHandler(const live::S2C_FirstGift_Buy& push) {
  if (push.error() != 0) return game::ShowTip("ui_first_gift_buy_fail");
  // Looks up the id that was asked for, not the current one: a data push may already have moved
  // the offer on.
  if (const config::CfgFirstGift* row = FirstGiftManager::GetFirstGiftCfg(RoleFirstGift().LastGiftId)) {
    game::GetItemDetailManager::ShowGetItemDetailPanel(row->Rewards);
  }
  // Only a shown panel is hidden: hiding brings the main screen up, and it must not rise over another screen.
  UIFirstGiftPanel::HideIfShown();
}

}  // namespace

void RegisterFirstGiftPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_GetFirstGiftDataHandler);
  handlers.Add(S2C_FirstGift_BuyHandler);
}

void FirstGiftDispatcher::SendGetFirstGift() { game::NetMgr::Instance().Send(live::C2S_GetFirstGiftData{}); }

void FirstGiftDispatcher::SendBuyGift(int32_t giftId) {
  live::C2S_FirstGift_Buy request;
  request.set_giftid(giftId);
  game::NetMgr::Instance().Send(request);
}

void FirstGiftManager::Init() {
  // Requests are sent only between Init and Dispose; outside that span the pointer is null and
  // they do nothing.
  m_firstGiftDispatcher = std::make_unique<FirstGiftDispatcher>();
  m_firstGiftDispatcher->Init(this);
}

void FirstGiftManager::Dispose() {
  if (m_firstGiftDispatcher) m_firstGiftDispatcher->Dispose();
  m_firstGiftDispatcher.reset();
}

void FirstGiftManager::ClearData() {
  m_giftId = 0;
  m_propList.clear();
  LastGiftId = 0;
  LastClickFirstGiftDateTime = DateTime{};
}

void FirstGiftManager::InitData(int32_t giftId) {
  m_giftId = giftId;
  // The id and rewards are set before the event, so its listeners already see the new offer. The
  // saved click is read before CheckRedDot, which compares it with today.
  BuildPropData();
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::FirstGiftUpdate);
  LastClickFirstGiftDateTime = DateTimeOfTicks(framework::LocallySaveData::Instance().GetLastClickFirstGiftTime());
  CheckRedDot();
}

const config::CfgFirstGift* FirstGiftManager::GetFirstGiftCfg(int32_t giftId) {
  return config::ConfigureManager::CfgTable().TbFirstGift().GetOrDefault(giftId);
}

void FirstGiftManager::BuildPropData() {
  // Cleared before the lookup, so an id without a row leaves no rewards of the previous gift
  // behind.
  m_propList.clear();
  const config::CfgFirstGift* row = GetFirstGiftCfg();
  if (!row) return;
  for (const config::CfgNeedItem& reward : row->Rewards)
    m_propList.emplace_back(reward.Id, reward.Num, reward.Bind, false);
}

void FirstGiftManager::RequestGetFirstGift() {
  if (m_firstGiftDispatcher) m_firstGiftDispatcher->SendGetFirstGift();
}

void FirstGiftManager::RequestFirstGiftBuy(int32_t giftId) {
  // The order of the tests matters for the tip: with nothing on offer the panel passes 0, which
  // equals m_giftId and so gets the already-bought tip, not the mismatch one.
  if (giftId != m_giftId) return game::ShowTip("ui_first_gift_buy_id_not_match");
  if (giftId <= 0) return game::ShowTip("ui_first_gift_already_buy");
  // Must be set by the time the answer comes, since the buy handler finds the rewards to show
  // through it.
  LastGiftId = giftId;
  if (m_firstGiftDispatcher) m_firstGiftDispatcher->SendBuyGift(giftId);
}

void FirstGiftManager::UpdateFirstClickTime() {
  const DateTime now = framework::TimeHelper::DateTimeNow();
  if (IsSameDay(LastClickFirstGiftDateTime, now)) return;
  LastClickFirstGiftDateTime = now;
  framework::LocallySaveData::Instance().SetLastClickFirstGiftTime(TicksOf(now));
  // The stored time is now today's, so this check puts the dot out until the date changes.
  CheckRedDot();
}

void FirstGiftManager::CheckRedDot() {
  const bool lit = m_giftId > 0 && !IsSameDay(LastClickFirstGiftDateTime, framework::TimeHelper::DateTimeNow());
  game::RedDotManager::Instance().ChangeValue(kCanRewardDot, lit ? 1 : 0);
}

}  // namespace emberwick::gifts
