// What a trigger counts before it runs its actions: kills, opened chests, gatherings or trap casts.
#pragma once

#include <optional>
#include <string>

#include "battle/level/scene_config_data.h"

namespace emberwick::battle {

class SceneTriggerExecuteCondition {
 public:
  // Nothing for an unknown kind.
  static std::optional<SceneTriggerExecuteCondition> CreateCondition(const TriggerCondition& record);

  // One happening, with the id or type of what it befell.
  void ProcessUpdate(int32_t key);
  void SetProgress(int32_t progress);
  // Stays true until Reset.
  bool Check() const { return m_isComplete; }
  void Reset();

  int32_t TargetCount() const { return m_targetCount; }
  int32_t CurrentCount() const { return m_alreadyCount; }
  // In whole percent.
  float GetProgress() const;
  void SetDesc(std::string descKey) { m_desc = std::move(descKey); }
  std::string GetDesc() const;

 private:
  SceneTriggerExecuteCondition(std::optional<int32_t> key, int32_t targetCount)
      : m_key(key), m_targetCount(targetCount) {}

  // Without one, every happening counts.
  std::optional<int32_t> m_key;
  int32_t m_targetCount;
  int32_t m_alreadyCount = 0;
  bool m_isComplete = false;
  std::string m_desc;
};

}  // namespace emberwick::battle
