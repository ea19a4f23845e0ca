// One action of a trigger, and its delay. The event SceneTriggerExecute carries it when it is due.
#pragma once

#include "battle/level/scene_config_data.h"

namespace emberwick::battle {

class TriggerExecuter {
 public:
  TriggerExecuter(int32_t internalId, TriggerConfig config) : m_internalId(internalId), m_config(std::move(config)) {}

  const TriggerConfig& Config() const { return m_config; }
  TriggerExecuteType ExecuteType() const { return m_config.ExecuteType; }
  // Its place among the trigger's actions, from 1, counting those that are switched off.
  int32_t InternalId() const { return m_internalId; }
  bool IsExecuteOver() const { return m_isExecuteOver; }

  // Starts the delay, or starts it again.
  void StartExecute() {
    m_curTime = 0;
    m_isStartExecute = true;
  }
  // True, once only, when the delay has run out.
  bool Tick(float deltaTime) {
    if (!m_isStartExecute || m_isExecuteOver) return false;
    m_curTime += deltaTime;
    m_isExecuteOver = m_config.DelayTime <= m_curTime;
    return m_isExecuteOver;
  }

 private:
  int32_t m_internalId;
  TriggerConfig m_config;
  float m_curTime = 0;
  bool m_isStartExecute = false;
  bool m_isExecuteOver = false;
};

}  // namespace emberwick::battle
