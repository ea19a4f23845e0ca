// A tutorial battle. It has no waves, timer or opening show, and its scene guide brings the joystick.
#pragma once

#include "app/scenes/logics/battle_scene_logic.h"

namespace emberwick::app {

class GuideBattleSceneLogic final : public BattleSceneLogic {
 public:
  void OnEnter() override;
  void CreateMainTeamUnit() override;
  void CreateUI() override;
  // Reports the level as complete, won or lost.
  void OnExit() override;

 private:
  const battle::ISceneFightData* BattleData() const override;
  float Difficulty() const override { return 1; }
  bool HasSectionsAndWaves() const override { return false; }

  int32_t m_levelId = 0;
};

}  // namespace emberwick::app
