// Card pulls on the server: what one role has pulled and earned, and the rules that pull, claim and reset.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "config/generated/pull_cards.h"
#include "simserver/items/drop_rand_group.h"

namespace emberwick::simserver {

struct DBPullCardData {
  int64_t TotalPullCount = 0;
  int32_t CurrentPullCount = 0;
  int32_t TargetRewardId = 0;
  int32_t PullPoint = 0;
  int32_t TodayPullCount = 0;
  int64_t LastResetTime = 0;
};

}  // namespace emberwick::simserver

namespace emberwick::legacy {
class S2C_PullCardData;
class S2C_PullCardGetPull;
class S2C_PullCardTargetReward;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

class SRolePlayer;

// One pull target and the points counted toward it.
struct SPullTargetInfo {
  const config::CfgPullCardTarget* TargetCfg = nullptr;
  int32_t CurrentCount = 0;

  int32_t TargetId() const { return TargetCfg->Id; }
  int32_t TargetCount() const { return TargetCfg->NeedNum; }
  bool IsComplete() const { return CurrentCount >= TargetCount(); }
  void Reset() { CurrentCount = 0; }
};

// The pull counters of one role, kept in its record.
class SPullCardMgr {
 public:
  explicit SPullCardMgr(SRolePlayer& player) : m_player(player) {}

  // A role without a saved target, new ones included, starts the chain at target 1.
  void LoadData(const DBPullCardData& record);
  DBPullCardData GetDBData() const { return m_state; }

  int32_t CurrentTargetRewardId() const { return m_state.TargetRewardId; }
  int32_t CurrentPullCount() const { return m_state.CurrentPullCount; }
  int64_t TotalPullCount() const { return m_state.TotalPullCount; }
  int32_t TodayPullCount() const { return m_state.TodayPullCount; }
  int32_t PullPoint() const { return m_state.PullPoint; }
  int64_t LastResetTime() const { return m_state.LastResetTime; }
  const SPullTargetInfo* TargetInfo(int32_t targetId) const;

  void SetCurrentTargetRewardId(int32_t id) { m_state.TargetRewardId = id; }
  void SetCurrentPullCount(int32_t count) { m_state.CurrentPullCount = count; }
  void SetTotalPullCount(int64_t count) { m_state.TotalPullCount = count; }
  void SetPullPoint(int32_t points) { m_state.PullPoint = points; }
  void SetTodayPullCount(int32_t count) { m_state.TodayPullCount = count; }
  void SetLastResetTime(int64_t ticks) { m_state.LastResetTime = ticks; }

 private:
  void InitPullTargetInfo();

  SRolePlayer& m_player;
  DBPullCardData m_state{.TargetRewardId = 1};
  std::map<int32_t, SPullTargetInfo> m_targetInfoDic;
};

// How a pull is paid. Gems by default; the live client pays with its tickets when it holds enough of them.
struct SPullPayment {
  int32_t ticketItemId = 0;
};

// The pull rules of one set of tables: its prices, allowance, base rows and drop groups.
class SPullCardService {
 public:
  static constexpr int32_t PullPriceConfigKey = 1009;
  static constexpr int32_t SecondPullBaseCountConfigKey = 1010;
  static constexpr int32_t MaxTodayPullCountConfigKey = 1013;

  // The tables must outlive the service.
  SPullCardService(ServerContext& context, const config::Tables& tables);

  legacy::S2C_PullCardData GetAllData(SRolePlayer& player) const;
  legacy::S2C_PullCardGetPull GetPullCard(SRolePlayer& player, int32_t count, SPullPayment payment = {}) const;
  legacy::S2C_PullCardTargetReward GetTargetReward(SRolePlayer& player, int32_t targetId) const;
  // Clears today's count once 24 hours have passed since the last reset. Only the pull-data request calls it.
  void CheckReset(SRolePlayer& player) const;

  // The special row at this place of the cycle, else the first-pulls row for this total, else the normal row.
  const config::CfgPullCardBase* GetPullCardBase(int32_t pullCount, int64_t totalPullCount) const;
  const SDropRandGroup* GetDropGroup(int32_t dropGroupId) const;
  std::vector<SPropData> GetDropItems(int32_t dropGroupId) const;

  int32_t CommonPriceOne() const { return m_priceOne; }
  int32_t CommonPriceTen() const { return m_priceTen; }
  int32_t MaxTodayPullCount() const { return m_maxTodayPullCount; }
  int32_t MaxPullCount() const { return m_maxPullCount; }
  int32_t SecondPullBaseCount() const { return m_secondPullBaseCount; }

 private:
  const config::Tables& m_tables;
  std::map<int32_t, SDropRandGroup> m_dropRandGroups;
  const config::CfgPullCardBase* m_normalPullBase = nullptr;
  // Every total pull number from 1 to SecondPullBaseCount maps to the one row of type 2, so a range does.
  const config::CfgPullCardBase* m_secondPullBase = nullptr;
  std::map<int32_t, const config::CfgPullCardBase*> m_specialPullBase;
  int32_t m_secondPullBaseCount = 100;
  int32_t m_priceOne = 10;
  int32_t m_priceTen = 90;
  int32_t m_maxPullCount = 1;
  int32_t m_maxTodayPullCount = 1;
};

// The role's SPullCardMgr, which it saves under "PullCardData".
SPullCardMgr& PullCardMgr(SRolePlayer& player);

}  // namespace emberwick::simserver
