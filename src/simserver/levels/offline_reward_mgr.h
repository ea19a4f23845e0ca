// Rewards that build up by the second while the player is away.
#pragma once

#include <cstdint>
#include <vector>

#include "simserver/items/item.h"

namespace emberwick::simserver {

struct DBOfflineItem {
  int32_t ItemId = 0;
  double BalanceTime = 0;
};

struct DBOfflineRewardData {
  int32_t ChapterId = 0;
  int64_t LastRewardTime = 0;
  std::vector<DBOfflineItem> ItemTimes;
};

}  // namespace emberwick::simserver

namespace emberwick::legacy {
class S2C_OfflineRewardData;
class S2C_OfflineRewardGet;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

class SRolePlayer;

class SOfflineRewardMgr {
 public:
  static constexpr int64_t MaxTimeSecond = 43200;
  static constexpr int64_t MinGetRewardTimeSecond = 60;

  explicit SOfflineRewardMgr(SRolePlayer& player) : m_player(player) {}

  // A role that has never claimed starts earning now.
  void LoadData(const DBOfflineRewardData& record);
  const DBOfflineRewardData& GetDBData() const { return m_state; }

  int32_t ChapterId() const { return m_state.ChapterId; }
  void SetChapterId(int32_t chapterId) { m_state.ChapterId = chapterId; }
  int64_t LastRewardTime() const { return m_state.LastRewardTime; }
  // Local ticks.
  int64_t NowTime() const;
  // Starts the waiting anew.
  void SetGetRewardTime() { m_state.LastRewardTime = NowTime(); }

  // The whole units waiting now. With `isSendReward` the fractions are carried over to the next claim.
  std::vector<SItem> CalculationReward(int32_t multiple, bool isSendReward);
  // Pays what is waiting, doubled for any type but 0, and returns the error code.
  int32_t GetReward(int32_t rewardType);
  // The whole units that so many seconds bring at the present rates, apart from what is waiting.
  std::vector<SItem> RewardForSeconds(int64_t seconds) const;

 private:
  int64_t SecondsWaited() const;
  double& GetItemBalanceTime(int32_t itemId);

  SRolePlayer& m_player;
  DBOfflineRewardData m_state{.ChapterId = 1};
};

// The replies to the two requests.
struct SOfflineService {
  static legacy::S2C_OfflineRewardData OnRequestData(SRolePlayer& player);
  static legacy::S2C_OfflineRewardGet OnGetReward(SRolePlayer& player, int32_t rewardType);
};

// The role's SOfflineRewardMgr, which it saves under "OfflineRewardData".
SOfflineRewardMgr& OfflineRewardMgr(SRolePlayer& player);

}  // namespace emberwick::simserver
