// A level of the campaign as a battle: it is reported to the server, and a lost one can be fought again.
#pragma once

#include "features/campaign/main_level_data.h"
#include "game/battle_mode/battle_mode.h"

namespace emberwick::campaign {

class MainLevelBattleMode final : public game::BattleMode {
 public:
  // Changes to the level's scene and fights it there.
  static void Enter(LevelPtr level);

  explicit MainLevelBattleMode(LevelPtr level) : m_level(std::move(level)) {}

  const game::ISceneFightData* LevelData() const override { return m_level.get(); }
  float Difficulty() const override { return m_level ? m_level->LevelDifficulty() : 0; }
  std::optional<int32_t> ServerBattleType() const override;

  void Leave() override;
  bool CanFightAgain() const override { return true; }
  void FightAgain() override;

 private:
  LevelPtr m_level;
};

}  // namespace emberwick::campaign
