/*
 * Keeps the player's card pull state: the current target, pull points, today's pulls and the last
 * rewards. Requests are checked here and sent through the dispatcher, whose replies return through
 * InitData, UpdateTargetReward and UpdateGetPull. Each of these stores the numbers first, then
 * refreshes the target's progress and red dot, and raises its event last, so listeners read the
 * new state.
 */
#include "features/card_pulls/pull_card_manager.h"

#include "config/configure_manager.h"
#include "config/generated/constants.h"
#include "config/generated/items.h"
#include "engine/base/random.h"
#include "features/card_pulls/pull_checks.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::card_pulls {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

const config::Tables& Tables() { return config::ConfigureManager::CfgTable(); }

}  // namespace

void PullCardManager::OnInit() {
  m_dispatcher.Init(this);
  InitPullPrice();
  const auto& constants = Tables().TbConstDefine();
  // A value of 1500 becomes 1.5. As with the two constants below, a missing row leaves the member
  // as it was.
  if (const auto* row = constants.GetOrDefault(ConstDefineId))
    TipsColdTime = static_cast<float>(row->ValueInt) * 0.001f;
  if (const auto* row = constants.GetOrDefault(MaxTodayPullCountConfigId)) MaxTodayPullCount = row->ValueInt;
  if (const auto* row = constants.GetOrDefault(PULLCARD_USE_ITEM_ID)) UseItemId = row->ValueInt;
  using enum EGameEventEnum;
  auto& events = GameEventController::Instance();
  // The four handlers ignore which item changed and count the tickets again, so the dot follows
  // the package whatever the event carried.
  events.AddEvent(PackageInfo, {this, [this] { RefreshUseItemRedDot(); }});
  events.AddEvent(PackageUpdateItem, {this, [this](const game::Item&) { RefreshUseItemRedDot(); }});
  events.AddEvent(PackageAddItem, {this, [this](const game::Item&) { RefreshUseItemRedDot(); }});
  events.AddEvent(PackageRemoveItem, {this, [this](int32_t, int32_t) { RefreshUseItemRedDot(); }});
}

void PullCardManager::OnDispose() {
  for (auto& [id, info] : m_targetInfoDic) info.Dispose();
  m_targetInfoDic.clear();
  KLog::Debug("PullCardManager Dispose");
  // Existing may give null, in which case there are no handlers left to remove.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  m_dispatcher.Dispose();
}

void PullCardManager::InitPullPrice() {
  // Both prices get the default first, so a missing row or a list with a single value leaves the
  // pair at the default and never half set.
  PullOnePrice = PullTenPrice = kDefaultPrice;
  const auto* row = Tables().TbConstDefine().GetOrDefault(PULLCARD_CONFIG_ID);
  if (!row) return;
  if (row->ValueList.size() < 2) {
    return KLog::Error("PullCardManager Init Error, ConstDefine Count Error, Id:{0}", PULLCARD_CONFIG_ID);
  }
  PullOnePrice = row->ValueList[0];
  PullTenPrice = row->ValueList[1];
}

void PullCardManager::InitPullTargetInfo() {
  // Filled once; later InitData calls keep the same infos.
  if (!m_targetInfoDic.empty()) return;
  for (const auto& row : Tables().TbPullCardTarget().DataList()) {
    auto [entry, isNew] = m_targetInfoDic.try_emplace(row.Id);
    // Of two rows with the same id the first one stays, and the second is only logged.
    if (!isNew) {
      KLog::Error("PullCardManager InitData Add TargetInfo Error, SameKey:{0}", row.Id);
      continue;
    }
    entry->second.Init(row);
  }
}

int64_t PullCardManager::Tickets() const { return game::RolePlayerManager::Instance().GetPackageItemNumber(UseItemId); }

int64_t PullCardManager::Gems() { return game::RolePlayerManager::Instance().RoleData().RealMoney; }

PullPurse PullCardManager::Purse(int32_t price) const {
  // With a limit of 100 and 30 pulls made today, 70 are left.
  return {.tickets = Tickets(), .gems = Gems(), .price = price, .left = MaxTodayPullCount - m_todayPullCount};
}

void PullCardManager::RequestGetPull(const PullCheck& check) {
  // A count above zero is a granted pull; otherwise the check's tip says why not. The cast drops
  // the returned task, so nothing here waits for the reply.
  if (check.count > 0) return void(m_dispatcher.SendGetPull(check.count));
  game::ShowTip(check.tip);
}

void PullCardManager::RequestTargetReward(int32_t targetId) {
  if (targetId != m_targetRewardId) return game::ShowTip("ui_pullcard_targetid_err");
  // Has to come before the points are compared: past the end of the chain m_targetCount is 0, and
  // even 0 points would pass.
  if (!m_targetInfoDic.contains(targetId)) return game::ShowTip("ui_pullcard_target_not_found");
  if (m_pullPoint >= m_targetCount) return void(m_dispatcher.SendTargetReward(targetId));
  game::ShowTip("ui_pullcard_target_not_complete");
}

void PullCardManager::SetCurrentCount(int32_t targetId, int32_t count) {
  const auto found = m_targetInfoDic.find(targetId);
  if (found == m_targetInfoDic.end()) {
    // Past the end of the chain there is nothing to reach.
    m_targetCount = 0;
    return;
  }
  found->second.SetCurrentCount(count);
  m_targetCount = found->second.TargetCount();
}

void PullCardManager::InitData(int32_t targetId, int32_t pullPoint, int32_t todayPullCount) {
  // The infos must exist before SetCurrentCount, which would otherwise find no target and set the
  // needed count to 0.
  InitPullTargetInfo();
  m_targetRewardId = targetId;
  m_pullPoint = pullPoint;
  m_todayPullCount = todayPullCount;
  SetCurrentCount(targetId, pullPoint);
  RefreshReddot();
  RefreshUseItemRedDot();
  GameEventController::Instance().OnEvent(EGameEventEnum::PullCardInit);
}

void PullCardManager::UpdateTargetReward(int32_t targetId, int32_t pullPoint) {
  m_targetRewardId = targetId;
  m_pullPoint = pullPoint;
  SetCurrentCount(targetId, pullPoint);
  RefreshReddot();
  GameEventController::Instance().OnEvent(EGameEventEnum::PullCardTargetUpdate);
}

void PullCardManager::UpdateGetPull(int32_t todayPullCount, int32_t pullPoint, game::PropList rewardsList) {
  m_pullPoint = pullPoint;
  m_todayPullCount = todayPullCount;
  m_lastPullRewardList = std::move(rewardsList);
  // A pull changes the points but not the target, so the stored id is used again.
  SetCurrentCount(m_targetRewardId, pullPoint);
  RefreshReddot();
  GameEventController::Instance().OnEvent(EGameEventEnum::PullCardGetPull);
}

// Null before the first data and past the end of the chain. The pointer leads into the map and is
// not to be kept beyond OnDispose.
PullTargetInfo* PullCardManager::GetPullTargetInfo() {
  const auto found = m_targetInfoDic.find(m_targetRewardId);
  return found == m_targetInfoDic.end() ? nullptr : &found->second;
}

const config::CfgPullCardTips* PullCardManager::GetTips() const {
  const auto& tips = Tables().TbPullCardTips().DataList();
  if (tips.empty()) return nullptr;
  return &tips[Random::Main().Index(tips.size())];
}

void PullCardManager::RefreshReddot() {
  const PullTargetInfo* target = GetPullTargetInfo();
  // No target counts as not complete and puts the dot out.
  game::RedDotManager::Instance().ChangeValue(kTargetRedDot, target && target->IsComplete() ? 1 : 0);
}

void PullCardManager::RefreshUseItemRedDot() {
  game::RedDotManager::Instance().ChangeValue(kTicketRedDot, Tickets() > 0 ? 1 : 0);
}

void PullCardManager::ClearData() {
  m_targetRewardId = m_pullPoint = m_todayPullCount = m_targetCount = 0;
  m_lastPullRewardList.clear();
  // The infos are reset but stay in the map, so the next InitData finds it filled and does not
  // read the table again.
  for (auto& [id, info] : m_targetInfoDic) info.Reset();
}

}  // namespace emberwick::card_pulls
