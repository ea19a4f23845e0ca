// The city: the leader walks about, the rest of the battle group stands on show, and the main screen is open.
#pragma once

#include "app/scenes/logics/team_scene_logic.h"

namespace emberwick::app {

class MainCitySceneLogic final : public TeamSceneLogic {
 public:
  // The main screen or, while guide levels remain, the way into the next.
  static void OpenMenu();

  void OnEnter() override;
  void CreateMainTeamUnit() override;
  void CreateUI() override;
  void OnExit() override;

 private:
  static void OpenFirstScreen();
  void PlaceShowHeroes(const game::HeroList& battleHeroes) const;
};

}  // namespace emberwick::app
