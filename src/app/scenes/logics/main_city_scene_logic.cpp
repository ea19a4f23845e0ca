/*
 * Brings the player into the city: opens the first screen, places the team, sets out the rest of
 * the battle group as show heroes, and adds the NPCs and the joystick. The first screen depends on
 * the guide, the role's name, waiting tips and tutorial progress, in that order. Tutorial progress
 * also decides whether the features get their step for entering the city.
 */
#include "app/scenes/logics/main_city_scene_logic.h"

#include "game/features/feature_registry.h"

#include "app/login/ui/create_player_panel.h"
#include "app/main_screen/ui_main_panel.h"
#include "battle/hud/start/ui_joy_stick_panel.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/team/main_team_unit.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "features/tutorial/scene_guide_manager.h"
#include "features/tutorial/ui/ui_scene_guide_level_panel.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/guide/guide_manager.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::app {

using framework::UIMgr;

void MainCitySceneLogic::OnEnter() {
  TeamSceneLogic::OnEnter();
  OpenFirstScreen();
}

// One branch runs per entry and the order sets the priority. A player without a name whose first
// guide check passes gets the main panel and the guide, not the naming panel.
void MainCitySceneLogic::OpenFirstScreen() {
  if (game::GuideManager::Instance().FirstGuideCheck()) {
    UIMgr::Instance().ShowPanel<UIMainPanel>();
    game::GuideManager::Instance().FirstGuideBefore();
  } else if (game::RolePlayerManager::Instance().RoleData().Name.empty()) {
    UIMgr::Instance().ShowPanel<UICreatePlayerPanel>();
  } else if (game::TipsSystemManager::Instance().HaveCheckOpenUI()) {
    game::TipsSystemManager::Instance().CheckOpenUI();
  } else {
    OpenMenu();
  }
}

void MainCitySceneLogic::OpenMenu() {
  if (tutorial::GuideLevels().IsFinishedAllGuideScene()) {
    UIMgr::Instance().ShowPanel<UIMainPanel>();
  } else {
    UIMgr::Instance().ShowPanel<tutorial::UISceneGuideLevelPanel>();
  }
}

void MainCitySceneLogic::CreateMainTeamUnit() {
  const game::HeroList battleHeroes = BattleHeroes();
  const std::vector<Vec2>& points = Row().BirthRandom;
  // The city takes the first listed point, where a battle draws one at random, and switches the
  // team out of battle mode.
  CreateTeam(points.empty() ? Row().BirthStable : points.front(), battleHeroes).SetIsBattleMode(false);
  PlaceShowHeroes(battleHeroes);
  if (const auto contents = battle::SceneConfigData::Load(Row().SceneJsonConfig)) CreateNpcs(*contents);
}

void MainCitySceneLogic::PlaceShowHeroes(const game::HeroList& battleHeroes) const {
  constexpr float kFacingTheCamera = 180;
  // A copy, because used points are erased from it while the row's own list must stay whole for
  // the next entry.
  std::vector<Vec2> points = Row().BirthRandom;
  // Index 0 gets no show hero: in a list of four, heroes 1 to 3 are considered.
  for (size_t i = 1; i < battleHeroes.size(); ++i) {
    if (!battleHeroes[i]->IsBattle) continue;
    // Checked only for a hero who is to be placed, so heroes outside the battle group use up no
    // point. With 2 points and 3 such heroes, two are placed, and the third logs the error and
    // ends the loop.
    if (points.empty()) return framework::KLog::Error("the city has too few birth points for the battle group");
    const auto point = points.begin() + static_cast<ptrdiff_t>(Random::Main().Index(points.size()));
    battle::SceneFighterHeroUnitManager::Instance()
        .AddShowHero(Clock::Main().NewUniqueId(), battleHeroes[i], OnGround(*point))
        ->SetDir(FromYaw(kFacingTheCamera));
    // Keeps two show heroes off the same spot. It has to come last, since erasing invalidates the
    // iterator that the lines above read.
    points.erase(point);
  }
}

void MainCitySceneLogic::CreateUI() {
  UIMgr::Instance().ShowPanel<battle::UIJoyStickPanel>();
  // During the tutorial the player gets the joystick alone; the features' steps run on the first
  // city entry after all guide scenes are finished, and on later ones.
  if (tutorial::GuideLevels().IsFinishedAllGuideScene()) game::Features().Run(game::Step::EnterCity);
}

void MainCitySceneLogic::OnExit() {
  TeamSceneLogic::OnExit();
  HidePanels({"UIMainPanel", "UIJoyStickPanel"});
}

}  // namespace emberwick::app
