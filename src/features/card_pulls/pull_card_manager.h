// Card pulls: the state the server last sent, the checks made before a request, and the three requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "config/generated/pull_cards.h"
#include "engine/base/task.h"
#include "features/card_pulls/pull_checks.h"
#include "framework/core/singleton.h"
#include "game/bag/item.h"
#include "game/bag/prop_data.h"

namespace emberwick::live {
// The replies are taken only by reference in this header, so forward declarations are enough here.
class S2C_PullCardData;
class S2C_PullCardGetPull;
class S2C_PullCardTargetReward;
}  // namespace emberwick::live

namespace emberwick::card_pulls {

class PullCardManager;

// One target of the chain and the points counted toward it.
class PullTargetInfo {
 public:
  // Keeps the address of the row, not a copy, so the row has to outlive this object or its
  // Dispose. TargetId, TargetCount and NeedItemList read through that pointer without a test, so
  // call them only between Init and Dispose.
  void Init(const config::CfgPullCardTarget& cfg) { TargetCfg = &cfg; }
  void SetCurrentCount(int32_t count) { CurrentCount = count; }
  void Reset() { CurrentCount = 0; }
  void Dispose() { TargetCfg = nullptr; }

  int32_t TargetId() const { return TargetCfg->Id; }
  int32_t TargetCount() const { return TargetCfg->NeedNum; }
  const std::vector<config::CfgNeedItem>& NeedItemList() const { return TargetCfg->Rewards; }
  // Reaching the need exactly is enough: with NeedNum 50, a count of 50 is complete and 49 is not.
  // It reads the row, so it needs Init first.
  bool IsComplete() const { return CurrentCount >= TargetCount(); }

  const config::CfgPullCardTarget* TargetCfg = nullptr;
  int32_t CurrentCount = 0;
};

// Holds the send and the receive side of each of the three requests, with a pointer back to the
// manager.
class PullCardDispatcher : public Object {
 public:
  void Init(PullCardManager* owner) { m_owner = owner; }
  void Dispose() { m_owner = nullptr; }

  GameTask<> SendDataInit();
  GameTask<> SendTargetReward(int32_t targetId);
  GameTask<> SendGetPull(int32_t count);

  void OnDataInit(const live::S2C_PullCardData& reply);
  void OnTargetReward(const live::S2C_PullCardTargetReward& reply);
  void OnGetPull(const live::S2C_PullCardGetPull& reply);

 private:
  // Not owned. The manager holds the dispatcher by value, so the two are destroyed together.
  PullCardManager* m_owner = nullptr;
};

class PullCardManager : public framework::Singleton<PullCardManager> {
 public:
  static constexpr int32_t PULLCARD_CONFIG_ID = 1009;
  static constexpr int32_t ConstDefineId = 1011;
  static constexpr int32_t MaxTodayPullCountConfigId = 1013;
  static constexpr int32_t PULLCARD_USE_ITEM_ID = 1036;
  static constexpr int32_t kDefaultPrice = 999;
  // The three paths share their leading segments, and kTabRedDot is the common prefix of the other
  // two. A change to one of those segments has to be made in all three.
  static constexpr char kTargetRedDot[] = "MAIN_UI_PULLCARD|MAIL_UI_PULLCARD_TAB|MAIL_UI_PULLCARD_TAB_TARGET";
  static constexpr char kTicketRedDot[] = "MAIN_UI_PULLCARD|MAIL_UI_PULLCARD_TAB|PULL_CARD_ITEM";
  static constexpr char kTabRedDot[] = "MAIN_UI_PULLCARD|MAIL_UI_PULLCARD_TAB";

  PullCardManager() = default;

  void RequestInitData() { m_dispatcher.SendDataInit(); }
  // The purse is built at the moment of the call, so the check sees the current price, tickets and
  // gems. The result, a count or a tip, goes on to RequestGetPull.
  void RequestGetPullOne() { RequestGetPull(CheckPullOne(Purse(PullOnePrice))); }
  void RequestGetPullTen() { RequestGetPull(CheckPullTen(Purse(PullTenPrice))); }
  void RequestTargetReward(int32_t targetId);

  void InitData(int32_t targetId, int32_t pullPoint, int32_t todayPullCount);
  void UpdateTargetReward(int32_t targetId, int32_t pullPoint);
  void UpdateGetPull(int32_t todayPullCount, int32_t pullPoint, game::PropList rewardsList);

  // The result can be null when there is no current target; the panel tests for that before it
  // reads the row.
  PullTargetInfo* GetPullTargetInfo();
  const config::CfgPullCardTips* GetTips() const;
  void RefreshReddot();
  void RefreshUseItemRedDot();
  void ClearData();

  int32_t TargetRewardId() const { return m_targetRewardId; }
  int32_t PullPoint() const { return m_pullPoint; }
  int32_t TodayPullCount() const { return m_todayPullCount; }
  int32_t TargetCount() const { return m_targetCount; }
  const game::PropList& LastPullRewardList() const { return m_lastPullRewardList; }
  // Tickets held, and gems.
  int64_t Tickets() const;
  static int64_t Gems();
  // What the role holds and may still pull today, for a pull of this price.
  PullPurse Purse(int32_t price) const;

  int32_t PullOnePrice = kDefaultPrice;
  // The price of the whole ten pull, not of one card: the checks compare it with the gems as it
  // stands.
  int32_t PullTenPrice = kDefaultPrice;
  int32_t MaxTodayPullCount = 0;
  int32_t UseItemId = 0;
  // Seconds from the moment a hint starts to shrink until the next one begins.
  float TipsColdTime = 5;

 private:
  void OnInit() override;
  void OnDispose() override;
  void InitPullPrice();
  void RequestGetPull(const PullCheck& check);
  void InitPullTargetInfo();
  void SetCurrentCount(int32_t targetId, int32_t count);

  PullCardDispatcher m_dispatcher;
  int32_t m_targetRewardId = 0;
  int32_t m_pullPoint = 0;
  int32_t m_todayPullCount = 0;
  int32_t m_targetCount = 0;
  std::map<int32_t, PullTargetInfo> m_targetInfoDic;
  game::PropList m_lastPullRewardList;
};

inline PullCardManager& RolePullCards() { return PullCardManager::Instance(); }

}  // namespace emberwick::card_pulls
