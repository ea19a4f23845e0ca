/*
 * Creates monsters scattered around the generator and hands their ids to Refill, which calls
 * GenerateMonster again for the missing ones after a death. Init looks up the row and sets up the
 * refill, OnStart places the first batch, and OnDispose cancels the refill. Each new monster is
 * also passed to the fight manager and the create handler.
 */
#include "battle/level/generators/scene_monster_generator.h"

#include "battle/level/scene_fight_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/motion/behavior_component.h"
#include "config/configure_manager.h"
#include "engine/base/random.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {

using framework::KLog;

void SceneMonsterGenerator::Init(int32_t monsterID, float generateRadius, float generateInternalTime, int32_t num,
                                 const Vec3& position, float levelAttributeMultiplier) {
  m_generateRadius = generateRadius;
  m_levelAttributeMultiplier = levelAttributeMultiplier;
  m_monsterCfg = config::ConfigureManager::CfgTable().TbMonsterBase().GetOrDefault(monsterID);
  // Leaving before the refill is set up keeps its total at 0, so GenerateMonster is not called
  // without a row.
  if (!m_monsterCfg) return KLog::Warning("SceneMonsterGenerator Init failed, monsterID = {0}", monsterID);
  SetPosition(position);
  m_refill.Init(num, generateInternalTime, {this, &SceneMonsterGenerator::GenerateMonster});
}

void SceneMonsterGenerator::OnStart() {
  m_refill.Fill();
  // Cleared after the fill, so monsters of later refills keep their behavior enabled.
  m_isFirstBatch = false;
}

void SceneMonsterGenerator::OnDispose() {
  OnMonsterCreateHandler = {};
  m_refill.Cancel();
}

void SceneMonsterGenerator::GenerateMonster() {
  const Vec2 offset = Random::Main().InsideUnitCircle() * m_generateRadius;
  const Vec3 position = GetPos() + Vec3(offset.x, 0, offset.y);
  SceneMonster* monster = SceneMonsterManager::Instance().CreateMonster(
      SceneMonsterData::FromRow(*m_monsterCfg, m_levelAttributeMultiplier, position));
  // A failed creation is not added and so stays missing: with 3 wanted and one failed, the next
  // death leads to two new monsters.
  if (!monster) return KLog::Warning("SceneMonsterGenerator GenerateMonster failed, monsterID = {0}", m_monsterCfg->Id);

  monster->Event().AddEvent(ESceneObjectEvent::Dead, {this, &SceneMonsterGenerator::OnMonsterDead});
  m_refill.Add(monster->Info()->UniqueId);
  SceneFightManager::Instance().WatchPointMonster(*monster);
  OnMonsterCreateHandler(monster);
  auto* behavior = monster->GetComponent<BehaviorComponent>();
  if (behavior && m_isFirstBatch) behavior->DisableBehavior();
}

void SceneMonsterGenerator::OnMonsterDead(SceneFighterObject* monster) {
  m_refill.Remove(monster->Info()->UniqueId);
  m_refill.Schedule(m_monsterCfg->Revive);
}

}  // namespace emberwick::battle
