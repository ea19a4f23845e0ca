// The treasure box: boxes opened with keys that the player earns elsewhere, and the chain of point rewards that the
// openings fill. The server rolls, counts and advances; this side checks the obvious, asks, and keeps the answers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/generated/treasure_boxes.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/bag/item.h"
#include "game/bag/prop_data.h"

namespace emberwick::live {
class S2C_ActiveTreasureBoxPointUpdate;
}  // namespace emberwick::live
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::treasure_box {

void RegisterTreasureBoxPushHandlers(game::PushHandlers& handlers);

// One row of the box table.
class ActiveTreasureBoxItem {
 public:
  void InitWithCfg(const config::CfgActiveTreasureBox* row) { m_boxCfg = row; }
  void Dispose() { m_boxCfg = nullptr; }

  int32_t Id() const { return m_boxCfg ? m_boxCfg->Id : 0; }
  const config::CfgActiveTreasureBox* Cfg() const { return m_boxCfg; }
  const std::string& IconStr() const { return m_boxCfg->Icon; }
  // The key and how many of it one opening takes.
  const config::CfgNeedItem& OpenNeedItem() const { return m_boxCfg->OpenNeedItem; }

 private:
  const config::CfgActiveTreasureBox* m_boxCfg = nullptr;
};

// The point reward that can be claimed next.
class ActiveTreasureBoxRewardItem {
 public:
  void InitWithCfg(const config::CfgActiveTreasureBoxReward* row);
  void Reset();
  void Dispose() { Reset(); }

  int32_t Id() const { return m_rewardCfg ? m_rewardCfg->Id : 0; }
  int32_t NeedPoint() const { return m_rewardCfg ? m_rewardCfg->NeedPoint : 0; }
  const config::CfgActiveTreasureBoxReward* Cfg() const { return m_rewardCfg; }

  game::PropData PropData;

 private:
  const config::CfgActiveTreasureBoxReward* m_rewardCfg = nullptr;
};

class ActiveTreasureBoxDispatcher {
 public:
  void Init() {}
  void Dispose() {}

  GameTask<> SendRequestInit();
  GameTask<> SendRequestOpen(int32_t boxId, int32_t openCount);
  GameTask<> SendRequestGetReward(int32_t rewardId);
  void PointUpdate(const live::S2C_ActiveTreasureBoxPointUpdate& message);
};

class ActiveTreasureBoxManager : public framework::Singleton<ActiveTreasureBoxManager> {
 public:
  // The keys whose counts light a red dot each.
  static constexpr int32_t GOLD_BOX_ID = 400101;
  static constexpr int32_t SILVER_BOX_ID = 400102;
  static constexpr int32_t DIMZON_BOX_ID = 400103;
  static constexpr char kRedDot[] = "MAIN_UI_BAOXIANG";
  static constexpr char kPointRedDot[] = "MAIN_UI_BAOXIANG|MAIN_UI_BAOXIANG_POINT";
  static std::string BoxRedDot(int32_t itemId);

  void RequestInit();
  void InitData(int32_t point, int32_t pointRewardId);
  // Sends the open when one opening is paid for; the server's answer decides the rest.
  void RequestOpenBox(int32_t boxId, int32_t openCount);
  void AddOpenBoxPropData(const game::PropList& list);
  void RequestGetReward(int32_t rewardId);
  void UpdatePointRewardId(int32_t id);
  void UpdatePoint(int32_t point);

  void RefreshRedDot(int32_t itemId);
  void RefreshPointRewardRedDot();

  ActiveTreasureBoxItem* GetBoxItem(int32_t id);
  const ActiveTreasureBoxRewardItem& GetRewardItem() const { return m_rewardItem; }
  // Of the current reward's need; 0 without a reward.
  float RewardProcess() const;
  int32_t RewardLeft() const;
  const std::vector<ActiveTreasureBoxItem>& BoxItems() const { return m_boxItems; }

  int32_t Point = 0;
  int32_t PointRewardId = 0;
  // What the last open request adds.
  int32_t AddPoint = 0;

 private:
  void OnInit() override;
  void OnDispose() override;
  void OnPackageUpdateItem(const game::ItemPtr& item);
  void OnPackageAddItem(const game::ItemPtr& item);
  void OnPackageRemoveItem(int32_t itemId, int32_t index);

  std::unique_ptr<ActiveTreasureBoxDispatcher> m_dispathcer;
  std::vector<ActiveTreasureBoxItem> m_boxItems;
  ActiveTreasureBoxRewardItem m_rewardItem;
};

// How much of an item the role holds.
int64_t HeldCount(int32_t itemId);

// How many openings the held keys pay for, 0 for a need of 0 or less.
int32_t PaidOpenings(const config::CfgNeedItem& need);

}  // namespace emberwick::treasure_box
