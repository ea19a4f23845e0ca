// One level of a chapter: its place on the map, the player's progress in it, and what its battle needs to know.
#pragma once

#include <memory>

#include "config/chapter_layout.h"
#include "config/generated/main_levels.h"
#include "config/generated/scenes.h"
#include "engine/base/maths.h"
#include "game/battle_mode/scene_fight_data.h"

namespace emberwick::campaign {

enum class ELevelStatus : int32_t { Locked, Open, Cleared };

class MainLevelData : public game::ISceneFightData {
 public:
  explicit MainLevelData(const config::CfgMainLevel& row);

  // Takes its place on the map, and with it its difficulty.
  void SetJson(const config::ChapterMainLevelConfig& cell);
  void SetStatus(ELevelStatus status) { Status = status; }

  bool IsShowFightUI() const override { return true; }
  bool IsCanInitiativeExit() const override { return true; }
  bool IsShowTime() const override { return true; }
  std::string Name() const override;
  std::string Desc() const override;
  const std::vector<int32_t>& TypeValue() const override { return m_row.TypeValue; }
  int32_t LevelType() const override { return m_row.LevelType; }
  const game::PropList& GetRewardList() const override { return m_rewards; }
  bool IsKillBossEndFight() const override { return false; }

  const std::string& UIShowModel() const { return m_row.Resources; }
  // Whether the model shows while the level is locked.
  bool IsDefaultShow() const { return m_row.DefaultShow > 0; }
  Vec3 GetUIPos() const { return {static_cast<float>(UIX), static_cast<float>(UIY), 0.f}; }
  // What the monsters' attributes are multiplied by; 0 without a difficulty row.
  float LevelDifficulty() const;

  // Id is unique among all chapters, LevelId within its own.
  const int32_t Id;
  const int32_t ChapterId;
  const int32_t LevelId;
  const int32_t SceneId;
  ELevelStatus Status = ELevelStatus::Locked;
  int32_t UIX = 0;
  int32_t UIY = 0;
  int32_t LogicX = 0;
  int32_t LogicY = 0;
  int32_t Distance = 0;
  int32_t CellId = 0;

 private:
  const config::CfgMainLevel& m_row;
  const config::CfgSceneDifficulty* m_difficulty = nullptr;
  game::PropList m_rewards;
};

using LevelPtr = std::shared_ptr<MainLevelData>;

}  // namespace emberwick::campaign
