/*
 * Fetches what the player can collect, shows it on collection and lights a red dot after two
 * hours. Requests go through the dispatcher, whose answers come back through InitAllData or
 * OnGetReward; both store the collection time in OfflineRewardTime, restart the countdown and
 * raise an event. Whether the dot is due is decided from OfflineRewardTime, while the countdown
 * merely prompts OnTime to look.
 */
#include "features/campaign/offline_reward_mgr.h"

#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"
#include "game/net/net_mgr.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/rewards/get_item_detail_manager.h"
#include "game/rewards/offline_reward_time.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/main_levels.h"

namespace emberwick::campaign {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

constexpr int64_t kThrottleTicks = 6 * Clock::kTicksPerSecond;
constexpr int32_t kRedDotSeconds = 2 * 3600;

constexpr game::ErrorTip kCollectTips[] = {
    {live::ErrorCode::OfflineRewardTimeNotEnough, "ui_offline_time_not_enough"},
    {live::ErrorCode::OfflineRewardItemNotEnough, "ui_offline_item_not_enough"},
};

}  // namespace

GameTask<> OfflineRewardDispatcher::RequestGetAllData() {
  if (!m_manager) co_return;
  const auto reply = co_await game::NetMgr::Instance().Call(live::C2S_OfflineRewardData());
  // The manager may have been unbound during the wait, so the pointer is tested again before use.
  if (!m_manager) co_return;
  m_manager->InitAllData(reply.lastrewardtime(), reply.chapterid(), game::ToPropList(reply.cangetitemlist()));
}

GameTask<> OfflineRewardDispatcher::RequestGetReward(EOfflineRewardType type) {
  if (!m_manager) co_return;
  live::C2S_OfflineRewardGet request;
  request.set_rewardtype(static_cast<int32_t>(type));
  const auto reply = co_await game::NetMgr::Instance().Call(request);
  if (!m_manager) co_return;
  // An error ends here and leaves the list and the collection time as they were.
  if (!game::ShowErrorTip(reply.error(), kCollectTips)) m_manager->OnGetReward(reply.lastrewardtime());
}

const config::CfgOfflineReward* OfflineRewardMgr::GetOfflineRewardConfig(int32_t chapterId) {
  return config::ConfigureManager::CfgTable().TbOfflineReward().GetOrDefault(chapterId);
}

void OfflineRewardMgr::Init() { m_dispatcher.Bind(this); }

// The red dot's countdown is left as it runs: it ends with the manager.
void OfflineRewardMgr::Dispose() { m_dispatcher.Bind(nullptr); }

void OfflineRewardMgr::ClearData() {
  m_countdown.Stop();
  game::OfflineRewardTime::Instance().SetLastCollected(0);
  m_chapterId = 0;
  // m_lastRequestTime keeps its value, yet the next request is not held back, because the throttle
  // ignores an empty list.
  m_canGetItemList.clear();
}

bool OfflineRewardMgr::RequestGetAllData() {
  const int64_t now = Clock::Main().LocalTicks();
  if (!m_dispatcher.IsBound()) return false;
  // After a request at 10 s, one at 14 s is refused and one at 16 s goes out; with an empty list
  // there is no wait.
  if (!m_canGetItemList.empty() && now - m_lastRequestTime < kThrottleTicks) return false;
  m_lastRequestTime = now;
  m_dispatcher.RequestGetAllData();
  return true;
}

void OfflineRewardMgr::InitAllData(int64_t lastRewardTicks, int32_t chapterId, game::PropList rewards) {
  game::OfflineRewardTime::Instance().SetLastCollected(lastRewardTicks);
  m_chapterId = chapterId;
  m_canGetItemList = std::move(rewards);
  GameEventController::Instance().OnEvent(EGameEventEnum::OfflineRewardData);
  StartTimeTick();
}

void OfflineRewardMgr::OnGetReward(int64_t lastRewardTicks) {
  // Shows the list from the last fetch, so this has to come before the clear below.
  game::GetItemDetailManager::ShowGetItemDetailPanel(m_canGetItemList);
  game::OfflineRewardTime::Instance().SetLastCollected(lastRewardTicks);
  m_canGetItemList.clear();
  StartTimeTick();
  GameEventController::Instance().OnEvent(EGameEventEnum::OfflineRewardGet);
}

int32_t OfflineRewardMgr::GetOfflineRewardTime() const { return game::OfflineRewardTime::Instance().Elapsed(); }

void OfflineRewardMgr::StartTimeTick() {
  const int32_t left = kRedDotSeconds - GetOfflineRewardTime();
  // After 5000 s this counts down 2200; at 7200 s or more it still runs for 1 s, so that OnTime is
  // called and lights the dot.
  m_countdown.Start(std::max(left, 1), {this, [this](int32_t) { OnTime(); }}, {this, &OfflineRewardMgr::OnTime});
}

void OfflineRewardMgr::OnTime() {
  const bool isDue = GetOfflineRewardTime() >= kRedDotSeconds;
  game::RedDotManager::Instance().ChangeValue(kTimeRedDot, isDue ? 1 : 0);
  // The calendar and the game clock may part: the countdown is only the beat.
  if (isDue) {
    m_countdown.Stop();
  } else if (!m_countdown.IsRunning()) {
    // The countdown is over but the two hours are not, so it starts again with what is left.
    StartTimeTick();
  }
}

}  // namespace emberwick::campaign
