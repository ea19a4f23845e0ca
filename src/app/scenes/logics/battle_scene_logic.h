// The way into and out of a battle. Its mode says whose level is fought, by whom, and how hard it is.
#pragma once

#include "app/scenes/logics/team_scene_logic.h"

namespace emberwick::app {

class BattleSceneLogic final : public TeamSceneLogic {
 public:
  void OnEnter() override;
  void CreateMainTeamUnit() override;
  void CreateMainCamera() override;
  void CreateUI() override;
  void OnExit() override;

 private:
  void LoadLevelMonster(const battle::SceneConfigData& contents, float multiplier);
  void LoadWaves(float multiplier) const;
};

}  // namespace emberwick::app
