// The way into and out of a battle. Each kind of battle says whose level is fought, and how hard it is.
#pragma once

#include "app/scenes/logics/team_scene_logic.h"
#include "battle/level/scene_fight_data.h"

namespace emberwick::battle {
class SceneMonster;
}  // namespace emberwick::battle

namespace emberwick::app {

class BattleSceneLogic : public TeamSceneLogic {
 public:
  void OnEnter() override;
  void CreateMainTeamUnit() override;
  void CreateMainCamera() override;
  void CreateUI() override;
  void OnExit() override;

 protected:
  // Null is logged, and no fight starts.
  virtual const battle::ISceneFightData* BattleData() const = 0;
  // Scales the monsters, chests and waves.
  virtual float Difficulty() const = 0;
  // Whether the row's counters go to the battle screen.
  virtual bool ShowsResList() const { return true; }
  virtual bool HasSectionsAndWaves() const { return true; }
  // For the monsters of the scene file's points.
  virtual void OnMonsterCreate(battle::SceneMonster* monster) {}

 private:
  void LoadLevelMonster(const battle::SceneConfigData& contents, float multiplier);
  void LoadWaves(float multiplier) const;
};

// A level of the campaign.
class CommonBattleSceneLogic final : public BattleSceneLogic {
  const battle::ISceneFightData* BattleData() const override;
  float Difficulty() const override;
};

}  // namespace emberwick::app
