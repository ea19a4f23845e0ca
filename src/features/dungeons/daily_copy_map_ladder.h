// The two ladders of numbered levels, the "Na" ladder and the tower: their levels, the highest that the server lets
// the player pick, and the one picked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/generated/dungeons.h"
#include "framework/core/time/time_info.h"
#include "game/bag/prop_data.h"

namespace emberwick::dungeons {

// One level of a ladder, as either ladder's row has it.
struct LadderLevelCfg {
  int32_t Id = 0;
  std::vector<config::CfgNeedItem> Rewards;
  int32_t LevelType = 0;
  std::vector<int32_t> TypeValue;
  int32_t SceneConfig = 0;
  // Basis points.
  int32_t AttributeMultiplier = 10000;
};

class DailyCopyMapLadderLevel {
 public:
  void Init(LadderLevelCfg cfg);
  void Dispose();

  int32_t Id = 0;
  std::string Name;
  game::PropList RewardProps;
  LadderLevelCfg Cfg;
};

class DailyCopyMapLadderManager {
 public:
  // `ticketConstant` names the constant whose list holds the ticket item and the tickets an entry costs.
  DailyCopyMapLadderManager(int32_t copyId, int32_t ticketConstant)
      : CopyId(copyId), m_ticketConstant(ticketConstant) {}

  void Init();
  void ClearData();
  void Dispose();

  void SetFinishedLevelId(int32_t id);
  // Null for a level that the ladder does not have.
  const DailyCopyMapLadderLevel* GetLevelData(int32_t id) const;
  // Each moves the selection by one and says whether it moved; "next" tells why when it does not.
  bool PreLevel();
  bool NextLevel();
  int32_t GetTicketCount() const;
  framework::DateTime GetTicketRefreshTime() const;

  const int32_t CopyId;
  int32_t FinishedLevelId = 0;
  int32_t SelectLevelId = 0;
  int32_t MaxLevelId = 0;
  int32_t CostTicketId = 0;
  int32_t CostTicketCount = 0;

 private:
  std::vector<LadderLevelCfg> Rows() const;

  int32_t m_ticketConstant;
  std::map<int32_t, DailyCopyMapLadderLevel> m_levelDataDic;
};

}  // namespace emberwick::dungeons
