// Builds, finds and removes the hero towers of the scene.
#pragma once

#include <vector>

#include "battle/units/heroes/scene_fighter_hero_tower.h"
#include "battle/units/heroes/unit_roster.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneHeroTowerManager : public framework::Singleton<SceneHeroTowerManager> {
 public:
  SceneHeroTowerManager();

  // The caller places it. Throws std::invalid_argument for an id that is taken.
  SceneFighterHeroTower* CreateTower(int64_t id, const game::HeroPtr& data);
  SceneFighterHeroTower* AddUnit(int64_t id, const game::HeroPtr& data) { return CreateTower(id, data); }

  SceneFighterHeroTower* GetUnit(int64_t id) const { return m_towers.ById(id); }
  // The nearest living tower whose rim is less than `range` from the unit, or null.
  SceneFighterHeroTower* GetUnit(const SceneFighterObject& unit, float range) const;
  // Whether that hero has a tower.
  bool ContainsTowerId(int32_t cfgId) const { return m_towers.ByCfgId(cfgId) != nullptr; }
  int32_t GetCount() const { return static_cast<int32_t>(UnitList().size()); }
  // In the order of building. Walk a copy if a tower may fall meanwhile.
  const std::vector<Handle<SceneFighterHeroTower>>& UnitList() const { return m_towers.List(); }

  void UnitDel(int64_t uid) { m_towers.Dispose(uid); }
  // Disposes of every tower.
  void DestroyObject() { m_towers.DisposeAll(); }

 private:
  Handle<engine::Node> m_heroTowerRoot;
  UnitRoster<SceneFighterHeroTower> m_towers;
};

}  // namespace emberwick::battle
