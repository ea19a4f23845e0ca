// A tutorial battle: no waves, timer or opening show, a scene guide that brings the joystick and hears of the fight,
// hero cards that the level lays down, and nothing told to the server but the level's completion.
#pragma once

#include "game/battle_mode/battle_mode.h"

namespace emberwick::tutorial {

class GuideBattleMode final : public game::BattleMode {
 public:
  explicit GuideBattleMode(int32_t levelId) : m_levelId(levelId) {}

  const game::ISceneFightData* LevelData() const override;
  float Difficulty() const override { return 1; }
  float LooseMonsterDifficulty() const override;
  bool HasSectionsAndWaves() const override { return false; }
  bool StartsSilently() const override { return true; }
  std::optional<int32_t> ServerBattleType() const override { return std::nullopt; }

  game::HeroPtr CardHero(int32_t cfgId) const override;
  std::optional<game::HeroList> OfferedHeroes() const override;
  int32_t HeroCardGuideGroup() const override;

  void OnEnter() override;
  void OnShown() override;
  void OnEvent(game::EBattleEvent kind, int32_t id) override;
  void OnFightEnd() override;
  // Reports the level as complete, won or lost.
  void OnExit() override;
  void Leave() override;

 private:
  int32_t m_levelId;
};

}  // namespace emberwick::tutorial
