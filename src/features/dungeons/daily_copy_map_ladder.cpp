/*
 * Builds a ladder's levels and entry cost from the config tables and moves the player's pick along
 * it. Init must run first, as it sets the top level that the moves are checked against. The
 * server's finished level then sets both the pick and the limit for moving up. Tickets are not
 * kept here but read from the hub by dungeon id.
 */
#include "features/dungeons/daily_copy_map_ladder.h"

#include "config/configure_manager.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/core/text/localization_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::dungeons {
namespace {

// Turns either table's row into one common struct, so that the manager itself need not be a
// template.
template <class Row>
LadderLevelCfg LevelOf(const Row& row) {
  return {.Id = row.Id,
          .Rewards = row.Rewards,
          .LevelType = row.LevelType,
          .TypeValue = row.TypeValue,
          .SceneConfig = row.SceneConfig,
          .AttributeMultiplier = row.AttributeMultiplier};
}

template <class Table>
std::vector<LadderLevelCfg> LevelsOf(const Table& table) {
  std::vector<LadderLevelCfg> levels;
  for (const auto& row : table.DataList()) levels.push_back(LevelOf(row));
  return levels;
}

}  // namespace

void DailyCopyMapLadderLevel::Init(LadderLevelCfg cfg) {
  Id = cfg.Id;
  RewardProps.clear();
  for (const config::CfgNeedItem& item : cfg.Rewards) RewardProps.emplace_back(item.Id, item.Num, false);
  // Moved last, because the lines above still read from cfg.
  Cfg = std::move(cfg);
}

void DailyCopyMapLadderLevel::Dispose() {
  Id = 0;
  Name.clear();
  RewardProps.clear();
}

std::vector<LadderLevelCfg> DailyCopyMapLadderManager::Rows() const {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  // Any id other than the tower's reads the "Na" table.
  return CopyId == kTowerCopyId ? LevelsOf(tables.TbDailyCopyMapTowerLevel())
                                : LevelsOf(tables.TbDailyCopyMapNaLevel());
}

void DailyCopyMapLadderManager::Init() {
  m_levelDataDic.clear();
  MaxLevelId = 0;
  CostTicketId = 0;
  CostTicketCount = 0;
  const auto* cost = config::ConfigureManager::CfgTable().TbConstDefine().GetOrDefault(m_ticketConstant);
  // The list holds the item's id, then the count: {1001, 2} means two of item 1001. If the
  // constant is missing or shorter, both stay 0.
  if (cost && cost->ValueList.size() >= 2) {
    CostTicketId = cost->ValueList[0];
    CostTicketCount = cost->ValueList[1];
  }
  for (LadderLevelCfg& row : Rows()) {
    MaxLevelId = std::max(MaxLevelId, row.Id);
    const int32_t id = row.Id;
    // operator[] creates the level on first use; a repeated id would overwrite the earlier row.
    m_levelDataDic[id].Init(std::move(row));
  }
}

void DailyCopyMapLadderManager::ClearData() {
  // Only the player's progress is reset; the levels come from the tables and stay.
  FinishedLevelId = 0;
  SelectLevelId = 0;
}

void DailyCopyMapLadderManager::Dispose() {
  for (auto& [id, level] : m_levelDataDic) level.Dispose();
  m_levelDataDic.clear();
}

void DailyCopyMapLadderManager::SetFinishedLevelId(int32_t id) {
  FinishedLevelId = id;
  SelectLevelId = id;
}

const DailyCopyMapLadderLevel* DailyCopyMapLadderManager::GetLevelData(int32_t id) const {
  const auto found = m_levelDataDic.find(id);
  // The pointer stays valid until Init or Dispose clears the map, since map nodes do not move.
  return found == m_levelDataDic.end() ? nullptr : &found->second;
}

bool DailyCopyMapLadderManager::PreLevel() {
  // Level 1 is the lowest, so a pick of 1 stays, as does 0, the state before the server has
  // answered.
  if (SelectLevelId < 2 || SelectLevelId > MaxLevelId) return false;
  --SelectLevelId;
  return true;
}

bool DailyCopyMapLadderManager::NextLevel() {
  if (SelectLevelId <= 0) return false;
  // Tested before the finished level, so that at the very top the player reads that the ladder
  // ends there. With 10 levels and 7 finished, a pick of 6 moves to 7, a pick of 7 gets the tip
  // below naming 7, and a pick of 10 gets this one. Moving by one relies on ids without gaps.
  if (SelectLevelId >= MaxLevelId) {
    game::ShowTip("ui_daily_copyamp_max_level_reached");
    return false;
  }
  if (SelectLevelId < FinishedLevelId) {
    ++SelectLevelId;
    return true;
  }
  game::ShowTipText(framework::Localize("ui_daily_copyamp_max_level", FinishedLevelId));
  return false;
}

int32_t DailyCopyMapLadderManager::GetTicketCount() const {
  return DailyCopyMapManager::Instance().TicketCount(CopyId);
}

framework::DateTime DailyCopyMapLadderManager::GetTicketRefreshTime() const {
  return DailyCopyMapManager::Instance().TicketRefreshTime(CopyId);
}

}  // namespace emberwick::dungeons
