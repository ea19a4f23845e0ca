/*
 * Stands between the global events and the triggers, in both directions. Kills, opened chests,
 * gatherings and trap casts come in, are turned into a check type and a key, and are offered to
 * each trigger in the list. Actions whose delay has run out come back as SceneTriggerExecute and
 * are handed to the manager of the unit to create, to another trigger, or to the tip display. The
 * two paths can feed each other: a trap created by one trigger may cast and so advance the count
 * of another.
 */
#include "battle/level/triggers/scene_trigger_manager.h"

#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/traps/scene_trap_manager.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "engine/base/random.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

// They spread along the world's x axis only.
void SpawnMonsters(const TriggerSceneUnitParams& entry) {
  for (int32_t i = 0; i < entry.Count; ++i) {
    const float side = Random::Main().InsideUnitSphere().x;
    const float spread = side * Random::Main().Range(0.f, entry.Radius) * entry.Radius;
    SceneMonsterManager::Instance().CreateMonster(entry.Id, entry.Position + kRight * spread);
  }
}

void SpawnMonsters(const TriggerConfig& action) {
  const std::vector<TriggerSceneUnitParams>& entries = action.SceneObjectParams;
  // Each entry brings its own Count of monsters, in both modes.
  if (action.GenerateType == TriggerGenerateType::AllList) {
    for (const TriggerSceneUnitParams& entry : entries) SpawnMonsters(entry);
  } else if (action.GenerateType == TriggerGenerateType::RandomList) {
    // There is nothing to draw from in an empty list, so the index below would have no valid
    // value.
    if (entries.empty()) return;
    // Draws may repeat an entry, and each draw spawns that entry's whole Count. With RandomCount 2
    // and entries of 3 and 5 monsters, the result is 6, 8 or 10.
    for (int32_t i = 0; i < action.RandomCount; ++i) SpawnMonsters(entries[Random::Main().Index(entries.size())]);
  } else {
    KLog::Error("TriggerExecuteType Monster GenerateType Not Define:{0}", static_cast<int32_t>(action.GenerateType));
  }
}

}  // namespace

SceneTriggerManager::SceneTriggerManager() : Singleton("SceneTriggerRoot") {
  // Triggers don't subscribe themselves; they hear of a happening through CheckCondition. Each
  // handler's parameters must agree with what the sender passes, as OnTrapSkill takes the unit
  // that the trap manager sends.
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::SceneTriggerExecute, {this, &SceneTriggerManager::OnTriggerExecute});
  events.AddEvent(EGameEventEnum::SceneMonsterDead, {this, &SceneTriggerManager::OnMonsterDead});
  events.AddEvent(EGameEventEnum::SceneChestBoxOpen, {this, &SceneTriggerManager::OnChestOpen});
  events.AddEvent(EGameEventEnum::SceneGatherCollect, {this, &SceneTriggerManager::OnGatherCollect});
  events.AddEvent(EGameEventEnum::SceneTrapSkill, {this, &SceneTriggerManager::OnTrapSkill});
}

SceneTrigger* SceneTriggerManager::Add(const SceneTriggerPointData& cfg) {
  // Tested before the unit is created, because SetItem relies on a known shape and condition.
  if (!SceneTrigger::IsSupported(cfg)) {
    KLog::Error("SceneTrigger {0} has an unknown shape or condition", cfg.id);
    return nullptr;
  }
  // A repeated id is logged, but the trigger is still created.
  if (Get(cfg.id)) KLog::Error("重复的场景唯一Id:{0}", cfg.id);
  auto* trigger = framework::GameUnitCreater::CreateGameUnit<SceneTrigger>();
  trigger->SetItem(cfg);
  // A trigger that begins inactive can be woken later by another trigger's ActiveTrigger action,
  // through Switch.
  trigger->SetActive(trigger->IsInitActive());
  Place(*trigger, cfg.Position(), cfg.Rotation());
  return trigger;
}

void SceneTriggerManager::OnTriggerExecute(const TriggerExecuter& executer) {
  const TriggerConfig& action = executer.Config();
  const auto& entries = action.SceneObjectParams;
  switch (action.ExecuteType) {
    // Monsters alone use GenerateType, Count and Radius; the other kinds create one unit for each
    // entry.
    case TriggerExecuteType::Monster: return SpawnMonsters(action);
    case TriggerExecuteType::GenerateChestBox:
      for (const auto& entry : entries) SceneChestManager::Instance().CreateChestBox(entry.Id, entry.Position);
      return;
    case TriggerExecuteType::GenerateTrap:
      for (const auto& entry : entries) SceneTrapManager::Instance().Add(entry.Id, entry.Position, entry.Rotation);
      return;
    case TriggerExecuteType::GenerateGather:
      for (const auto& entry : entries) SceneNpcManager::Instance().Create(entry.Id, entry.Position, entry.Rotation);
      return;
    case TriggerExecuteType::GenerateObstacle:
      for (const auto& entry : entries) SceneObstacleManager::Instance().Add(entry.Id, entry.Position, entry.Rotation);
      return;
    case TriggerExecuteType::DeleteChestBox: return KLog::Error("DeleteChestBox还未实现");
    // GenerateId is the scene id of the trigger to switch, as Get looks it up by unique id.
    case TriggerExecuteType::ActiveTrigger: return Switch(action.GenerateId, true);
    case TriggerExecuteType::DeactiveTrigger: return Switch(action.GenerateId, false);
    case TriggerExecuteType::ShowText:
      return GameEventController::Instance().OnEvent(EGameEventEnum::SceneCenterTip,
                                                     framework::Localize(action.ShowTextContent), action.ShowTextTime);
    default: return;
  }
}

void SceneTriggerManager::Switch(int32_t sceneId, bool on) {
  SceneTrigger* trigger = Get(sceneId);
  // An id that matches no trigger is passed over without a log line.
  if (!trigger) return;
  trigger->SetActive(on);
  // Switching on doesn't wait for a hero: counting begins at once, and a trigger without a
  // condition starts its delays right away.
  on ? trigger->StartCheckCondition() : trigger->StopCheckCondition();
}

void SceneTriggerManager::CheckCondition(TriggerCheckType checkType, int32_t key) {
  // A met condition only starts delays here. The actions themselves run later, from OnUpdate, so
  // none of them adds a trap, monster or trigger change in the middle of this loop.
  for (SceneTrigger* trigger : m_list) trigger->CheckCondition(checkType, key);
}

void SceneTriggerManager::OnMonsterDead(int32_t configId, int32_t monsterType) {
  // One death is offered twice, under different keys: a monster with config id 1001 and type 2
  // gives key 1001 by id, then key 2 by type.
  CheckCondition(TriggerCheckType::KillMonsterCountById, configId);
  CheckCondition(TriggerCheckType::KillMonsterCountByType, monsterType);
}

void SceneTriggerManager::OnChestOpen(SceneChestBox* chest) {
  // The key has no effect on the count, since conditions on chests are created without one.
  if (chest) CheckCondition(TriggerCheckType::OpenChestCount, chest->Info()->ConfigId);
}

void SceneTriggerManager::OnGatherCollect(SceneGatherNPC* npc) {
  if (npc) CheckCondition(TriggerCheckType::GatherObjCount, npc->Info()->ConfigId);
}

void SceneTriggerManager::OnTrapSkill(SceneFighterObject* unit) {
  const auto* trap = dynamic_cast<const SceneTrap*>(unit);
  // The cast yields null both for a null unit and for one that isn't a trap.
  if (!trap) return;
  CheckCondition(TriggerCheckType::TouchTrapCountById, trap->Info()->ConfigId);
  CheckCondition(TriggerCheckType::TouchTrapCountByType, trap->TrapType());
}

}  // namespace emberwick::battle
