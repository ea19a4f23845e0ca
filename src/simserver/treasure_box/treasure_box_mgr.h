// The treasure box on the server: boxes opened with their keys, the points that each opening earns, and the chain of
// point rewards that those points pay for.
#pragma once

#include <cstdint>
#include <vector>

#include "config/generated/treasure_boxes.h"
#include "engine/base/ordered_map.h"
#include "simserver/items/drop_rand_group.h"

namespace emberwick::simserver {

struct DBActiveTreasureBox {
  int32_t Id = 0;
  int32_t OpenCount = 0;
};

struct DBActiveTreasureBoxData {
  int32_t Point = 0;
  int32_t PointRewardId = 0;
  std::vector<DBActiveTreasureBox> Items;
};

}  // namespace emberwick::simserver

namespace emberwick::legacy {
class S2C_ActiveTreasureBoxInit;
class S2C_ActiveTreasureBoxOpenBox;
class S2C_ActiveTreasureBoxPointReward;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

class SRolePlayer;

// One box of the role: how many times it was opened since its last must drop.
class SActiveTreasureBoxItem {
 public:
  void InitWithCfg(const config::CfgActiveTreasureBox& row) { m_boxCfg = &row; }
  void SetOpenCount(int32_t count) { OpenCount = count; }

  int32_t Id() const { return m_boxCfg->Id; }
  const config::CfgNeedItem& NeedItem() const { return m_boxCfg->OpenNeedItem; }
  int32_t Point() const { return m_boxCfg->OpenAddPoint; }
  bool IsMustDrop() const { return OpenCount >= m_boxCfg->OpenCountMustDrop; }
  int32_t GetDropId() const { return IsMustDrop() ? m_boxCfg->MustDrop : m_boxCfg->NormalDrop; }
  const config::CfgActiveTreasureBox& Cfg() const { return *m_boxCfg; }

  int32_t OpenCount = 0;

 private:
  const config::CfgActiveTreasureBox* m_boxCfg = nullptr;
};

class SActiveTreasureBoxMgr {
 public:
  // The most openings that one request may ask for, as many as the box screen offers.
  static constexpr int32_t kMostOpensAtOnce = 10;

  explicit SActiveTreasureBoxMgr(SRolePlayer& player);

  void LoadData(const DBActiveTreasureBoxData& record);
  DBActiveTreasureBoxData GetDBData() const;

  std::vector<const SActiveTreasureBoxItem*> GetItemList() const;
  SActiveTreasureBoxItem* GetItem(int32_t boxId);
  const config::CfgActiveTreasureBox* GetCfgItem(int32_t boxId) const;
  // False when the box is listed already.
  bool AddBoxItem(SActiveTreasureBoxItem item);
  // The roll of the group that the box's open count names.
  std::vector<SPropData> GetDropItems(const SActiveTreasureBoxItem* item) const;

  // Keeps the present reward when no row has that id.
  void SetRewardId(int32_t rewardId);
  void SetPoint(int32_t point) { Point = point; }

  int32_t Point = 0;
  int32_t PointRewardId = 0;

 private:
  SRolePlayer& m_player;
  OrderedMap<int32_t, SActiveTreasureBoxItem> m_itemDic;
  int32_t initId = 0;
  SActiveTreasureBoxDropManager m_drops;
};

// The three requests of the feature, and the point balance, which every change pushes.
struct SActiveTreasureBoxManagerService {
  static legacy::S2C_ActiveTreasureBoxInit InitRolePlayer(SRolePlayer& player);
  static legacy::S2C_ActiveTreasureBoxOpenBox OpenBox(SRolePlayer& player, int32_t boxId, int32_t openCount);
  static legacy::S2C_ActiveTreasureBoxPointReward GetPointReward(SRolePlayer& player, int32_t pointId);

  static void SetPoint(SRolePlayer& player, int32_t point);
  // Stops at the largest balance that the field holds.
  static void AddPoint(SRolePlayer& player, int64_t point);
};

// The role's SActiveTreasureBoxMgr, which it saves under "ActiveTreasureBoxData".
SActiveTreasureBoxMgr& TreasureBoxMgr(SRolePlayer& player);
const SActiveTreasureBoxMgr& TreasureBoxMgr(const SRolePlayer& player);

}  // namespace emberwick::simserver
