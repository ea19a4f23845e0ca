// An unseen volume. Once a hero has entered it and its condition is met, it runs each of its actions once.
#pragma once

#include <optional>
#include <vector>

#include "battle/level/triggers/trigger_condition.h"
#include "battle/level/triggers/trigger_executer.h"
#include "battle/units/base/scene_actor_unit.h"

namespace emberwick::engine {
class Collider;
}  // namespace emberwick::engine

namespace emberwick::battle {

class SceneTrigger final : public SceneActorUnit {
 public:
  // Whether the record has a known shape and kind of condition, as SetItem needs.
  static bool IsSupported(const SceneTriggerPointData& data);
  void SetItem(const SceneTriggerPointData& data);
  int32_t SceneId() const { return m_config.id; }
  const SceneTriggerPointData& TriggerPointConfig() const { return m_config; }
  const std::vector<TriggerExecuter>& ExecuterList() const { return m_executerList; }
  // Nothing for a trigger that waits only for a hero.
  const std::optional<SceneTriggerExecuteCondition>& ExecuteCondition() const { return m_executeCondition; }
  bool IsInitActive() const { return m_config.IsInitActive; }
  bool IsBeginCheck() const { return m_isBeginCheck; }
  bool IsTriggerOver() const { return m_isTriggerOver; }

  // Starts counting; without a condition, starts the actions.
  void StartCheckCondition();
  // The count and the running delays are kept.
  void StopCheckCondition();
  // Counts a happening, if the trigger is waiting for that kind.
  void CheckCondition(TriggerCheckType checkType, int32_t key);
  // Starts the delays of the actions that have yet to run, from 0.
  void StartExecute();

 private:
  static constexpr int32_t kBox = 0;
  static constexpr int32_t kSphere = 1;

  void OnAwake() override { CreateInfo<PlayerInfo>(); }
  void OnUpdate() override;
  void OnDead() override {}
  void AddVolume();

  SceneTriggerPointData m_config;
  std::vector<TriggerExecuter> m_executerList;
  std::optional<SceneTriggerExecuteCondition> m_executeCondition;
  Handle<engine::Collider> m_collider;
  bool m_isBeginCheck = false;
  bool m_isTriggerOver = false;
};

}  // namespace emberwick::battle
