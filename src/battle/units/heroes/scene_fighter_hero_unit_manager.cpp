/*
 * Registers heroes in one roster, along two paths. A team hero is entered under its id, given a
 * formation slot and data, joined to the team and only then placed, since its place depends on
 * that slot. A show hero skips the team and stands where the caller says. In both, the id is
 * checked before a unit is made.
 */
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"

#include "battle/units/heroes/show_hero_units.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {

using framework::GameUnitCreater;

void SceneFighterHeroUnitManager::OnInit() {
  // Without the constant the cap stays at 1.
  if (const auto* cap = config::FindConstant(config::constant::kMaxBattleLevel)) m_heroMaxLevel = cap->ValueInt;
}

SceneFighterHeroUnit* SceneFighterHeroUnitManager::CreateUnit(int64_t id, bool isMainUnit) const {
  if (SceneFighterHeroUnit* unit = GetUnit(id)) return unit;
  return isMainUnit ? GameUnitCreater::CreateGameUnit<MainSceneFighterHeroUnit>()
                    : GameUnitCreater::CreateGameUnit<SceneFighterHeroUnit>();
}

SceneFighterHeroUnit* SceneFighterHeroUnitManager::CreateShowUnit(int64_t id) const {
  SceneFighterHeroUnit* unit = GetUnit(id);
  return unit ? unit : GameUnitCreater::CreateGameUnit<SceneShowHeroUnit>();
}

SceneFighterHeroUnit* SceneFighterHeroUnitManager::AddNewHero(int64_t id, const game::HeroPtr& heroData,
                                                              int32_t columIndex) {
  MainTeamUnit* team = MainTeam();
  if (!team) throw std::logic_error("there is no team for the hero to join");
  // CreateUnit hands back the registered unit for a taken id, so without this check the same unit
  // would be entered twice.
  m_heroes.RequireFree(id);
  SceneFighterHeroUnit* unit = CreateUnit(id, false);
  m_heroes.Add(id, *unit);

  // The hero is not in the team yet, so the count is its row, from 0: with two heroes already in
  // the column it gets row 2.
  const auto row = std::ranges::count_if(
      team->HeroList(), [&](const auto& member) { return member->GetFormationPos().ColumIndex == columIndex; });
  unit->SetFormation(static_cast<int32_t>(row), columIndex, team->HeroUnitCount());
  unit->SetData(heroData);
  team->AddHero(*unit);
  // The slot is tested from where the hero stands, which must not be the far-off origin.
  unit->SetPositionTick(team->GetPos());
  unit->SetPosition(team->GetFormationPosition(*unit));
  team->UpdateHeroPos(*unit);
  return unit;
}

SceneFighterHeroUnit* SceneFighterHeroUnitManager::AddShowHero(int64_t id, const game::HeroPtr& heroData, Vec3 pos) {
  m_heroes.RequireFree(id);
  SceneFighterHeroUnit* unit = CreateShowUnit(id);
  m_heroes.Add(id, *unit);
  unit->SetData(heroData);
  unit->SetPosition(pos);
  return unit;
}

}  // namespace emberwick::battle
