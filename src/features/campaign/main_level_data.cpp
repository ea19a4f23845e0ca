/*
 * Holds a level's table row together with its place on the map and the difficulty found from it.
 */
#include "features/campaign/main_level_data.h"

#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::campaign {

// m_row is a reference, so the table row has to outlive the level.
MainLevelData::MainLevelData(const config::CfgMainLevel& row)
    : Id(row.Id),
      ChapterId(row.Chapter),
      LevelId(row.LevelId),
      SceneId(row.SceneId),
      m_row(row),
      m_rewards(game::ToPropList(row.Reward)) {}

void MainLevelData::SetJson(const config::ChapterMainLevelConfig& cell) {
  Distance = cell.Distance;
  CellId = cell.CellId;
  UIX = cell.UX;
  UIY = cell.UY;
  LogicX = cell.X;
  LogicY = cell.Y;
  // Needs the Distance set above: the key is made of the chapter and the distance, not of the
  // level.
  m_difficulty =
      config::ConfigureManager::CfgTable().TbSceneDifficulty().GetOrDefault(config::DifficultyId(ChapterId, Distance));
  if (!m_difficulty) {
    framework::KLog::Error("设置关卡出现问题，没有找到对应的难度配置，章节卡ID:{0} 距离:{1}", ChapterId, Distance);
  }
}

std::string MainLevelData::Name() const { return framework::Localize(m_row.Name); }

std::string MainLevelData::Desc() const { return framework::Localize(m_row.Des); }

float MainLevelData::LevelDifficulty() const {
  // A multiplier of 12000 basis points gives 1.2.
  return m_difficulty ? config::FromBasisPoints(m_difficulty->AttributeMultiplier) : 0.f;
}

}  // namespace emberwick::campaign
