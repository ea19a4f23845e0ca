/*
 * Both Add overloads meet in Create, which looks up the config row, builds the unit, subscribes to
 * its events and places it. A cast then travels from the trap's PreSpell event to the global
 * SceneTrapSkill event, where the trigger manager counts it. A death ends in Remove, by unique id.
 */
#include "battle/level/traps/scene_trap_manager.h"

#include "config/configure_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {

using framework::GameUnitCreater;

SceneTrap* SceneTrapManager::Add(int64_t sceneId, const SceneTrapPointData& cfg) {
  return Create(sceneId, cfg.id, cfg.Position(), cfg.Rotation());
}

SceneTrap* SceneTrapManager::Add(int32_t cfgId, const Vec3& pos, const Vec3& eulerDir) {
  // A trap added at run time has no id from a scene file, so it gets a random 64-bit one;
  // OnTrapDead needs an id to remove it by.
  return Create(framework::RandomHelper::RandInt64(), cfgId, pos, FromEuler(eulerDir));
}

SceneTrap* SceneTrapManager::Create(int64_t id, int32_t cfgId, const Vec3& pos, const Quat& rotation) {
  const config::CfgTrap* def = config::ConfigureManager::CfgTable().TbTrap().GetOrDefault(cfgId);
  // The row is checked before any unit exists, so an unknown id leaves nothing to undo.
  if (!def) {
    framework::KLog::Error("Add Trap Not Found ConfigId:{0}", cfgId);
    return nullptr;
  }
  SceneTrap* trap = def->Type == SceneTrapOnce::kType ? GameUnitCreater::CreateGameUnit<SceneTrapOnce>()
                                                      : GameUnitCreater::CreateGameUnit<SceneTrap>();
  trap->SetItem(id, *def);
  trap->Event().AddEvent(ESceneObjectEvent::Dead, {this, &SceneTrapManager::OnTrapDead});
  trap->Event().AddEvent(ESceneObjectEvent::PreSpell, {this, &SceneTrapManager::OnTrapPreSpell});
  Place(*trap, pos, rotation);
  return trap;
}

void SceneTrapManager::OnTrapPreSpell(SceneFighterObject* trap) {
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneTrapSkill, trap);
}

}  // namespace emberwick::battle
