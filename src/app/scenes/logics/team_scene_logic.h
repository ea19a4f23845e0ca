// What the city and the battles share: a row, the player's team, a camera that follows it, and contents to clear away.
#pragma once

#include "app/scenes/scene_logic.h"
#include "battle/level/scene_config_data.h"
#include "config/generated/scenes.h"
#include "game/role/hero_data.h"

namespace emberwick::battle {
class MainTeamUnit;
}  // namespace emberwick::battle

namespace emberwick::app {

class TeamSceneLogic : public BaseSceneLogic {
 public:
  void OnEnter() override;
  void CreateMainCamera() override;
  void OnExit() override;
  void OnAbandon() final { TeamSceneLogic::OnExit(); }

 protected:
  // Of the scene; an empty one if even the city's is missing.
  const config::CfgSceneBase& Row() const;

  static Vec3 OnGround(Vec2 birthPoint) { return {birthPoint.x, 0, birthPoint.y}; }
  // The group in use, or the one that the battle's mode gives. An empty one is logged.
  game::HeroList BattleHeroes() const;
  // Makes the team, with the first of those heroes as its only member.
  static battle::MainTeamUnit& CreateTeam(Vec2 birthPoint, const game::HeroList& battleHeroes);
  static void CreateNpcs(const battle::SceneConfigData& contents);
  static void HidePanels(std::initializer_list<const char*> names);
};

}  // namespace emberwick::app
