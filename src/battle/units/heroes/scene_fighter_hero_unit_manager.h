// The heroes that stand in the scene: those of the player's team and, in the city, those on show.
#pragma once

#include <vector>

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/heroes/unit_roster.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

// A lookup that finds nothing gives null. Adding a hero under an id that is taken throws std::invalid_argument.
class SceneFighterHeroUnitManager : public framework::Singleton<SceneFighterHeroUnitManager> {
 public:
  // The highest battle level; 1 before Init.
  static int32_t HeroMaxLevel() { return Instance().m_heroMaxLevel; }

  SceneFighterHeroUnit* GetUnit(int64_t id) const { return m_heroes.ById(id); }
  SceneFighterHeroUnit* GetUnitByCfgId(int32_t cfgId) const { return m_heroes.ByCfgId(cfgId); }
  // In the order of joining. Walk a copy if a hero may fall meanwhile.
  const std::vector<Handle<SceneFighterHeroUnit>>& GetHeroList() const { return m_heroes.List(); }
  SceneFighterHeroUnit* GetFirstUnit() const { return GetHeroList().empty() ? nullptr : GetHeroList().front().Get(); }

  // These two give the unit that has the id, or else a new one that is not registered.
  SceneFighterHeroUnit* CreateUnit(int64_t id, bool isMainUnit) const;
  SceneFighterHeroUnit* CreateShowUnit(int64_t id) const;

  // Adds a hero to the main team, at the back of that column.
  SceneFighterHeroUnit* AddNewHero(int64_t id, const game::HeroPtr& heroData, int32_t columIndex);
  SceneFighterHeroUnit* AddShowHero(int64_t id, const game::HeroPtr& heroData, Vec3 pos);
  // Disposes of the hero at once.
  void RemoveHero(int64_t id) { m_heroes.Dispose(id); }
  // Disposes of every hero.
  void DestroyObject() { m_heroes.DisposeAll(); }

 private:
  void OnInit() override;

  UnitRoster<SceneFighterHeroUnit> m_heroes;
  int32_t m_heroMaxLevel = 1;
};

}  // namespace emberwick::battle
