// Creates the triggers of the current scene, tells them what happens, and carries out their actions.
#pragma once

#include "battle/level/props/placed_units.h"
#include "battle/level/triggers/scene_trigger.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneChestBox;
class SceneFighterObject;
class SceneGatherNPC;

// A trigger's unique id is the id that it has in the scene file. Guide and section steps are the battle manager's.
class SceneTriggerManager : public framework::Singleton<SceneTriggerManager, PlacedUnits<SceneTrigger>> {
 public:
  SceneTriggerManager();

  // Null, after an error line, for an unknown shape or condition.
  SceneTrigger* Add(const SceneTriggerPointData& cfg);
  void CheckCondition(TriggerCheckType checkType, int32_t key);

 private:
  void OnTriggerExecute(const TriggerExecuter& executer);
  void Switch(int32_t sceneId, bool on);
  void OnMonsterDead(int32_t configId, int32_t monsterType);
  void OnChestOpen(SceneChestBox* chest);
  void OnGatherCollect(SceneGatherNPC* npc);
  void OnTrapSkill(SceneFighterObject* unit);
};

}  // namespace emberwick::battle
