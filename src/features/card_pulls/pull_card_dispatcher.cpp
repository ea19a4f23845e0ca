/*
 * Sends the three card pull requests and carries each reply back to the manager. Each Send method
 * waits for its reply and passes it to the matching On method, which deals with errors and hands
 * the new numbers to the owner. A failed reply leaves the manager's state as it was.
 */
#include "config/configure_manager.h"
#include "config/generated/items.h"
#include "features/card_pulls/pull_card_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/net/net_mgr.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/card_pulls.h"
#include "protocol/live/error_code.h"

namespace emberwick::card_pulls {
namespace {

using framework::KLog;
using live::ErrorCode;

// The server's own codes have texts of their own, apart from the client's checks.
constexpr game::ErrorTip kPullTips[] = {
    {ErrorCode::PullCardTodayPullCountNotEnough, "ui_pullcard_today_count_max"},
    {ErrorCode::PullCardPriceNotEnough, "ui_pullcard_money_not_enough"},
};

}  // namespace

GameTask<> PullCardDispatcher::SendDataInit() {
  OnDataInit(co_await game::NetMgr::Instance().Call(live::C2S_PullCardData()));
}

GameTask<> PullCardDispatcher::SendTargetReward(int32_t targetId) {
  // The request lives in the coroutine and so outlasts the wait for the reply.
  live::C2S_PullCardTargetReward request;
  request.set_targetrewardid(targetId);
  OnTargetReward(co_await game::NetMgr::Instance().Call(request));
}

GameTask<> PullCardDispatcher::SendGetPull(int32_t count) {
  live::C2S_PullCardGetPull request;
  request.set_count(count);
  OnGetPull(co_await game::NetMgr::Instance().Call(request));
}

void PullCardDispatcher::OnDataInit(const live::S2C_PullCardData& reply) {
  // A failed start-up reply is dropped without a tip or a log line. The owner is tested after the
  // wait, as in the other two handlers.
  if (reply.error() == 0 && m_owner)
    m_owner->InitData(reply.targetrewardid(), reply.pullpoint(), reply.todaypullcount());
}

void PullCardDispatcher::OnTargetReward(const live::S2C_PullCardTargetReward& reply) {
  // Too few points are logged and told to the player, a target that does not match is only logged,
  // and any other error ends the method in silence.
  if (reply.error() == ErrorCode::PullCardPullPointNotEnough) {
    KLog::Error("PullCardPullPointNotEnough Error:{0}", reply.error());
    return game::ShowTip("ui_pullcard_pull_point_not_enough");
  }
  if (reply.error() == ErrorCode::PullCardTargetRewardNotMatch) {
    return KLog::Error("S2C_PullCardTargetReward Error:{0}", reply.error());
  }
  if (reply.error() != 0 || !m_owner) return;
  game::ShowTip("ui_pullcard_get_reward_succ");
  // The manager still names the target that was claimed.
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  if (const auto* row = tables.TbPullCardTarget().GetOrDefault(m_owner->TargetRewardId())) {
    for (const config::CfgNeedItem& reward : row->Rewards) {
      const auto* item = tables.TbItemBase().GetOrDefault(reward.Id);
      // An item without a config row gets no tip, yet the detail panel below still receives the
      // whole reward list.
      if (!item) continue;
      game::ShowTipText(framework::Localize("ui_pullcard_reward_item", framework::Localize(item->Name), reward.Num));
    }
    game::GetItemDetailManager::ShowGetItemDetailPanel(row->Rewards);
  }
  // This replaces the target id that the lookup above depends on, so it has to stay last.
  m_owner->UpdateTargetReward(reply.targetrewardid(), reply.pullpoint());
}

void PullCardDispatcher::OnGetPull(const live::S2C_PullCardGetPull& reply) {
  // When ShowErrorTip returns true the pull counts, points and last rewards stay untouched.
  if (game::ShowErrorTip(reply.error(), kPullTips) || !m_owner) return;
  game::PropList rewards;
  for (const live::ItemInfo& info : reply.rewarditemlist()) rewards.emplace_back(info.itemid(), info.count(), false);
  m_owner->UpdateGetPull(reply.todaypullcount(), reply.pullpoint(), std::move(rewards));
}

}  // namespace emberwick::card_pulls
