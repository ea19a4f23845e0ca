// One activity of the activity table: what the list shows of it, and the battle that it is.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/generated/activities.h"
#include "game/battle_mode/scene_fight_data.h"

namespace emberwick::activities {

// Whether an activity is listed, and whether it may be entered.
enum class EActivityUseType : int32_t { UnUse = 0, Open = 1, Dev = 2 };

class ActivityItemData : public game::ISceneFightData {
 public:
  // Keeps the row, which outlives the record as long as the tables are not loaded again.
  void LoadDataWithConfig(const config::CfgActivity& row);
  void Dispose();

  bool IsShowFightUI() const override { return true; }
  bool IsCanInitiativeExit() const override { return true; }
  bool IsShowTime() const override { return true; }
  std::string Name() const override;
  std::string Desc() const override;
  const std::vector<int32_t>& TypeValue() const override { return m_typeValue; }
  int32_t LevelType() const override { return m_levelType; }
  const game::PropList& GetRewardList() const override { return m_rewardList; }
  bool IsKillBossEndFight() const override { return false; }

  int32_t ID = 0;
  std::string Icon;
  // "2024.1.1-2024.1.31", or empty.
  std::string Time;
  int32_t SceneId = 0;
  // What the monsters' attributes are multiplied by.
  float LevelDifficulty = 1.f;
  EActivityUseType UseType = EActivityUseType::UnUse;

 private:
  const config::CfgActivity* m_cfg = nullptr;
  std::vector<int32_t> m_typeValue;
  int32_t m_levelType = 0;
  game::PropList m_rewardList;
};

using ActivityPtr = std::shared_ptr<ActivityItemData>;

}  // namespace emberwick::activities
