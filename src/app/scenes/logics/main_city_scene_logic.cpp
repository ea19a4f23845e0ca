#include "app/scenes/logics/main_city_scene_logic.h"

#include "app/login/ui/create_player_panel.h"
#include "app/main_screen/ui_main_panel.h"
#include "app/role/role_player_manager.h"
#include "app/tips/tips_system_manager.h"
#include "battle/hud/start/ui_joy_stick_panel.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/team/main_team_unit.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "features/items/guide/guide_manager.h"
#include "features/items/guide/scene_guide_manager.h"
#include "features/items/guide/ui/ui_scene_guide_level_panel.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::app {

using framework::UIMgr;

void MainCitySceneLogic::OnEnter() {
  TeamSceneLogic::OnEnter();
  OpenFirstScreen();
}

void MainCitySceneLogic::OpenFirstScreen() {
  if (items::GuideManager::Instance().FirstGuideCheck()) {
    UIMgr::Instance().ShowPanel<UIMainPanel>();
    items::GuideManager::Instance().FirstGuideBefore();
  } else if (RolePlayerManager::Instance().RoleData().Name.empty()) {
    UIMgr::Instance().ShowPanel<UICreatePlayerPanel>();
  } else if (TipsSystemManager::Instance().HaveCheckOpenUI()) {
    TipsSystemManager::Instance().CheckOpenUI();
  } else {
    OpenMenu();
  }
}

void MainCitySceneLogic::OpenMenu() {
  if (items::GuideLevels().IsFinishedAllGuideScene()) {
    UIMgr::Instance().ShowPanel<UIMainPanel>();
  } else {
    UIMgr::Instance().ShowPanel<items::UISceneGuideLevelPanel>();
  }
}

void MainCitySceneLogic::CreateMainTeamUnit() {
  const heroes::HeroList battleHeroes = BattleHeroes();
  const std::vector<Vec2>& points = Row().BirthRandom;
  CreateTeam(points.empty() ? Row().BirthStable : points.front(), battleHeroes).SetIsBattleMode(false);
  PlaceShowHeroes(battleHeroes);
  if (const auto contents = battle::SceneConfigData::Load(Row().SceneJsonConfig)) CreateNpcs(*contents);
}

void MainCitySceneLogic::PlaceShowHeroes(const heroes::HeroList& battleHeroes) const {
  constexpr float kFacingTheCamera = 180;
  std::vector<Vec2> points = Row().BirthRandom;
  for (size_t i = 1; i < battleHeroes.size(); ++i) {
    if (!battleHeroes[i]->IsBattle) continue;
    if (points.empty()) return framework::KLog::Error("the city has too few birth points for the battle group");
    const auto point = points.begin() + static_cast<ptrdiff_t>(Random::Main().Index(points.size()));
    battle::SceneFighterHeroUnitManager::Instance()
        .AddShowHero(Clock::Main().NewUniqueId(), battleHeroes[i], OnGround(*point))
        ->SetDir(FromYaw(kFacingTheCamera));
    points.erase(point);
  }
}

void MainCitySceneLogic::CreateUI() {
  UIMgr::Instance().ShowPanel<battle::UIJoyStickPanel>();
  // TODO(announcements): GameAnnouncement::RequestEntryContent, once every guide scene is finished
}

void MainCitySceneLogic::OnExit() {
  TeamSceneLogic::OnExit();
  HidePanels({"UIMainPanel", "UIJoyStickPanel"});
}

}  // namespace emberwick::app
