/*
 * Holds the player's points and the current point reward, sends the feature's requests and turns
 * what comes back into events and red dots. A Request method checks what it can and starts a
 * dispatcher coroutine, which awaits the reply and hands it back to the manager. Pushed points
 * enter through the free handler and end in UpdatePoint. State is stored before its event is
 * raised, because screens read it back from here. Key counts are not kept: they are read from the
 * role's package at each use. OnInit has to run first, as no request leaves without a dispatcher.
 */
#include "features/treasure_box/active_treasure_box_manager.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/card_pulls.h"

namespace emberwick::treasure_box {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::Localize;

// RefreshRedDot ignores every id outside this list, and InitData walks it to set each key's dot.
constexpr int32_t kBoxIds[] = {ActiveTreasureBoxManager::GOLD_BOX_ID, ActiveTreasureBoxManager::SILVER_BOX_ID,
                               ActiveTreasureBoxManager::DIMZON_BOX_ID};

// The feature's codes fail the call at the network front, so the tips are read from the failure.
constexpr game::ErrorTip kOpenTips[] = {
    {1001, "active_treasurbox_exception"},
    {1002, "active_treasurbox_cfg_error"},
    {1003, "active_treasurbox_not_enough"},
};
// The same code has another meaning here than for an opening: 1001 is a configuration error in
// this table and an exception in the one above, so the two cannot be merged.
constexpr game::ErrorTip kClaimTips[] = {
    {1001, "active_treasurbox_cfg_error"},
    {1002, "active_treasurbox_point_enough"},
};

ActiveTreasureBoxManager& Boxes() { return ActiveTreasureBoxManager::Instance(); }

void S2C_ActiveTreasureBoxPointUpdateHandler(const live::S2C_ActiveTreasureBoxPointUpdate& push) {
  // A push that carries an error leaves the points as they were.
  if (push.error() == 0) Boxes().UpdatePoint(push.point());
}

}  // namespace

void RegisterTreasureBoxPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_ActiveTreasureBoxPointUpdateHandler);
}

int64_t HeldCount(int32_t itemId) { return game::RolePlayerManager::Instance().GetPackageItemNumber(itemId); }

int32_t PaidOpenings(const config::CfgNeedItem& need) {
  // Guards the division below.
  if (need.Num <= 0) return 0;
  // With 25 keys held and 10 needed this gives 2, the remainder being ignored. The cap is applied
  // in 64 bits, so a huge count stops at INT32_MAX instead of wrapping.
  return static_cast<int32_t>(std::min<int64_t>(HeldCount(need.Id) / need.Num, INT32_MAX));
}

void ActiveTreasureBoxRewardItem::InitWithCfg(const config::CfgActiveTreasureBoxReward* row) {
  m_rewardCfg = row;
  if (row) PropData = game::PropData(row->RewardItem);
}

void ActiveTreasureBoxRewardItem::Reset() {
  m_rewardCfg = nullptr;
  PropData = {};
}

GameTask<> ActiveTreasureBoxDispatcher::SendRequestInit() {
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_ActiveTreasureBoxInit(), game::OnFailure{});
  // A failed or missing reply changes nothing, so the last known state stays in use.
  if (reply && reply->error() == 0) Boxes().InitData(reply->point(), reply->pointrewardid());
}

GameTask<> ActiveTreasureBoxDispatcher::SendRequestOpen(int32_t boxId, int32_t openCount) {
  live::C2S_ActiveTreasureBoxOpenBox request;
  request.set_openid(boxId);
  request.set_opencount(openCount);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{kOpenTips});
  // Rewards are passed on only when a reply came and ShowErrorTip found no error to report in it.
  if (!reply || game::ShowErrorTip(reply->error(), kOpenTips)) co_return;
  // The points came with the push; the reply's are not taken.
  Boxes().AddOpenBoxPropData(game::ToPropList(reply->itemlist()));
}

GameTask<> ActiveTreasureBoxDispatcher::SendRequestGetReward(int32_t rewardId) {
  live::C2S_ActiveTreasureBoxPointReward request;
  request.set_rewardid(rewardId);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{kClaimTips});
  if (!reply || game::ShowErrorTip(reply->error(), kClaimTips)) co_return;
  // Looks up the reward just claimed by the id that was asked for; the id in the reply is the one
  // that becomes current below.
  const auto* row = config::ConfigureManager::CfgTable().TbActiveTreasureBoxReward().GetOrDefault(rewardId);
  if (row) game::GetItemDetailManager::ShowGetItemDetailPanel(row->RewardItem);
  Boxes().UpdatePointRewardId(reply->rewardid());
  game::ShowTip("active_treasurbox_get_reward_success");
}

void ActiveTreasureBoxDispatcher::PointUpdate(const live::S2C_ActiveTreasureBoxPointUpdate& message) {
  S2C_ActiveTreasureBoxPointUpdateHandler(message);
}

std::string ActiveTreasureBoxManager::BoxRedDot(int32_t itemId) {
  // Item 400101 gives "MAIN_UI_BAOXIANG|BAOXIANG_ITEM_400101", the same parent-first form as
  // kPointRedDot.
  return std::string(kRedDot) + "|BAOXIANG_ITEM_" + std::to_string(itemId);
}

void ActiveTreasureBoxManager::OnInit() {
  m_dispathcer = std::make_unique<ActiveTreasureBoxDispatcher>();
  m_dispathcer->Init();
  // Starts from empty, so that a second initialisation does not list the boxes twice.
  m_boxItems.clear();
  for (const auto& row : config::ConfigureManager::CfgTable().TbActiveTreasureBox().DataList()) {
    // The item keeps the row's address and not a copy, so the table has to outlive m_boxItems.
    m_boxItems.emplace_back().InitWithCfg(&row);
  }
  auto& events = GameEventController::Instance();
  // These handlers are bound to this object; OnDispose has to take them off again.
  events.AddEvent(EGameEventEnum::PackageUpdateItem, {this, &ActiveTreasureBoxManager::OnPackageUpdateItem});
  events.AddEvent(EGameEventEnum::PackageAddItem, {this, &ActiveTreasureBoxManager::OnPackageAddItem});
  events.AddEvent(EGameEventEnum::PackageRemoveItem, {this, &ActiveTreasureBoxManager::OnPackageRemoveItem});
}

void ActiveTreasureBoxManager::OnDispose() {
  // Unsubscribes before the state is torn down, and skips the step when no controller exists any
  // more.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  for (ActiveTreasureBoxItem& item : m_boxItems) item.Dispose();
  m_boxItems.clear();
  m_rewardItem.Dispose();
  if (m_dispathcer) m_dispathcer->Dispose();
  m_dispathcer.reset();
}

void ActiveTreasureBoxManager::RequestInit() {
  // The task is not awaited: the answer arrives later through InitData.
  if (m_dispathcer) m_dispathcer->SendRequestInit();
}

void ActiveTreasureBoxManager::InitData(int32_t point, int32_t pointRewardId) {
  Point = point;
  PointRewardId = pointRewardId;
  if (const auto* row = config::ConfigureManager::CfgTable().TbActiveTreasureBoxReward().GetOrDefault(pointRewardId)) {
    m_rewardItem.InitWithCfg(row);
  }
  // Raised once the fields above are set, since the page's Refresh reads them from here.
  GameEventController::Instance().OnEvent(EGameEventEnum::ActiveTreasureBoxInit);
  // The package handlers act only on a change, so the dots for keys already held are set here.
  for (const int32_t itemId : kBoxIds) RefreshRedDot(itemId);
  RefreshPointRewardRedDot();
}

void ActiveTreasureBoxManager::RequestOpenBox(int32_t boxId, int32_t openCount) {
  if (openCount < 0) return game::ShowTip("active_treasurbox_exception");
  const ActiveTreasureBoxItem* box = GetBoxItem(boxId);
  if (!box || !m_dispathcer) return;
  const config::CfgNeedItem& need = box->OpenNeedItem();
  // Tests the price of a single opening and not of openCount: asking for 10 with keys for 3 is
  // still sent.
  if (HeldCount(need.Id) >= need.Num) {
    // Stored before the request goes out, because the opening view reads it when the rewards
    // arrive. Ten openings at 20 points each give 200; the product is formed in 64 bits and
    // clamped, so it cannot overflow.
    AddPoint =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{openCount} * box->Cfg()->OpenAddPoint, INT32_MIN, INT32_MAX));
    m_dispathcer->SendRequestOpen(boxId, openCount);
  } else if (const auto* item = config::ConfigureManager::CfgTable().TbItemBase().GetOrDefault(need.Id)) {
    game::ShowTipText(Localize("active_treasurbox_item_not_enough", Localize(item->Name)));
  } else {
    game::ShowTipText(Localize("active_treasurbox_item_id_err", std::to_string(boxId)));
  }
}

void ActiveTreasureBoxManager::AddOpenBoxPropData(const game::PropList& list) {
  // Nothing is stored: the rewards exist only as the event's argument, and a listener that needs
  // them later keeps its own copy.
  GameEventController::Instance().OnEvent(EGameEventEnum::ActiveTreasureBoxOpenBox, list);
}

void ActiveTreasureBoxManager::RequestGetReward(int32_t rewardId) {
  if (!m_dispathcer) return;
  // The need is that of the current reward, so callers pass that reward's id, as the page's claim
  // button does.
  if (Point >= m_rewardItem.NeedPoint()) {
    m_dispathcer->SendRequestGetReward(rewardId);
  } else {
    game::ShowTip("active_treasurbox_point_enough");
  }
}

void ActiveTreasureBoxManager::UpdatePointRewardId(int32_t id) {
  const auto* row = config::ConfigureManager::CfgTable().TbActiveTreasureBoxReward().GetOrDefault(id);
  // An id without a row leaves the reward, the id and the dot untouched and raises no event.
  if (!row) return;
  m_rewardItem.InitWithCfg(row);
  PointRewardId = id;
  GameEventController::Instance().OnEvent(EGameEventEnum::ActiveTreasureBoxPointReward);
  // The need changed with the reward.
  RefreshPointRewardRedDot();
}

void ActiveTreasureBoxManager::UpdatePoint(int32_t point) {
  Point = point;
  GameEventController::Instance().OnEvent(EGameEventEnum::ActiveTreasureBoxPointUpdate);
  RefreshPointRewardRedDot();
}

void ActiveTreasureBoxManager::RefreshRedDot(int32_t itemId) {
  // Package events report other items too; they end here.
  if (std::ranges::find(kBoxIds, itemId) == std::end(kBoxIds)) return;
  // One key lights the dot, even when an opening takes more.
  game::RedDotManager::Instance().ChangeValue(BoxRedDot(itemId), HeldCount(itemId) > 0 ? 1 : 0);
}

void ActiveTreasureBoxManager::RefreshPointRewardRedDot() {
  // The row is tested first because NeedPoint is 0 without one, and 0 points would then count as
  // reached.
  const bool isReached = m_rewardItem.Cfg() && Point >= m_rewardItem.NeedPoint();
  game::RedDotManager::Instance().ChangeValue(kPointRedDot, isReached ? 1 : 0);
}

ActiveTreasureBoxItem* ActiveTreasureBoxManager::GetBoxItem(int32_t id) {
  // The pointer leads into m_boxItems, which changes only in OnInit and OnDispose; do not keep it
  // beyond those.
  const auto found = std::ranges::find(m_boxItems, id, &ActiveTreasureBoxItem::Id);
  return found == m_boxItems.end() ? nullptr : &*found;
}

float ActiveTreasureBoxManager::RewardProcess() const {
  // A reward that needs no points counts as full, which also keeps zero out of the division.
  if (!m_rewardItem.Cfg() || m_rewardItem.NeedPoint() <= 0) return m_rewardItem.Cfg() ? 1.f : 0.f;
  // Not capped: 150 of 200 gives 0.75, and 250 of 200 gives 1.25.
  return static_cast<float>(Point) / static_cast<float>(m_rewardItem.NeedPoint());
}

int32_t ActiveTreasureBoxManager::RewardLeft() const {
  // Goes negative past the need: 200 needed with 250 points gives -50.
  return m_rewardItem.Cfg() ? m_rewardItem.NeedPoint() - Point : 0;
}

void ActiveTreasureBoxManager::OnPackageUpdateItem(const game::ItemPtr& item) {
  if (item) RefreshRedDot(item->ItemId);
}

void ActiveTreasureBoxManager::OnPackageAddItem(const game::ItemPtr& item) {
  if (item) RefreshRedDot(item->ItemId);
}

void ActiveTreasureBoxManager::OnPackageRemoveItem(int32_t itemId, int32_t) { RefreshRedDot(itemId); }

}  // namespace emberwick::treasure_box
