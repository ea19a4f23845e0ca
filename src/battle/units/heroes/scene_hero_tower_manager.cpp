/*
 * Keeps the hero towers under one root node and finds the closest one to a given unit. A tower has
 * its parent and id before it gets its data.
 */
#include "battle/units/heroes/scene_hero_tower_manager.h"

#include "battle/units/base/scene_helper.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {

SceneHeroTowerManager::SceneHeroTowerManager() : m_heroTowerRoot(engine::Node::Create("HeroTowerRoot")) {
  m_heroTowerRoot->MakePersistent();
}

SceneFighterHeroTower* SceneHeroTowerManager::CreateTower(int64_t id, const game::HeroPtr& data) {
  m_towers.RequireFree(id);
  auto* tower = framework::GameUnitCreater::CreateGameUnit<SceneFighterHeroTower>();
  tower->GetNode()->SetParent(m_heroTowerRoot.Get());
  m_towers.Add(id, *tower);
  tower->SetData(data);
  SceneHelper::SceneObjectHeightSample(tower);
  return tower;
}

SceneFighterHeroTower* SceneHeroTowerManager::GetUnit(const SceneFighterObject& unit, float range) const {
  SceneFighterHeroTower* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Handle<SceneFighterHeroTower>& tower : UnitList()) {
    // A handle can stay in the roster after its tower is gone, until the next disposal clears it
    // out.
    if (!tower || tower->IsDead()) continue;
    const float distance = Distance(tower->GetPos(), unit.GetPos());
    // With radius 2 and range 5, a tower 6.9 away counts and one 7 away does not. On a tie the one
    // built first stays.
    if (distance >= tower->GetRadius() + range || distance >= least) continue;
    nearest = tower.Get();
    least = distance;
  }
  return nearest;
}

}  // namespace emberwick::battle
